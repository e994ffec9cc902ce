#pragma once

#include "engine/core/Component.h"
#include "engine/ui/UiEvent.h"

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class GameObject;

// One animated value: keys (time in seconds, value), linearly interpolated, held before the
// first and after the last key.
struct AnimationTrack {
    // Object path relative to the animator's object ("" is the object itself).
    std::string target;
    // "active" (shown while the value is 0.5 or more), "alpha" (the target's group alpha, or its
    // graphic's colour alpha), "color.r" / "color.g" / "color.b" / "color.a", "scale" (x and y),
    // "scale.x", "scale.y", "position.x", "position.y" (anchored position), "rotation",
    // "sizeDelta.x", "sizeDelta.y", "fillAmount".
    std::string property;
    std::vector<std::pair<float, float>> keys;

    float Sample(float time) const;
};

struct AnimationState {
    std::string name;
    float duration = 0.0f;
    bool loop = false;
    std::vector<AnimationTrack> tracks;
};

void to_json(nlohmann::json& j, const AnimationTrack& t);
void from_json(const nlohmann::json& j, AnimationTrack& t);
void to_json(nlohmann::json& j, const AnimationState& s);
void from_json(const nlohmann::json& j, AnimationState& s);

// Plays named states whose durations and animated properties come from the template. Runs on
// scaled time: at time scale 0 it stands still. A state that does not loop ends after its duration
// (it keeps its last pose); the end is observable through IsStateEnded and OnStateEnded.
// Template properties: states (list of {name, duration, loop, tracks: [{target, property,
// keys: [[time, value], ...]}]}), defaultState (played at start when nothing else was), speed.
class Animator : public Component {
public:
    void Bind(Binder& binder) override;
    void Start() override;
    void Update() override;

    // Restarts the state from its beginning; an unknown name is logged and ignored.
    void Play(std::string_view stateName);
    void Play(int stateHash);
    static int StringToHash(std::string_view stateName);

    bool HasState(std::string_view stateName) const;
    float GetStateDuration(std::string_view stateName) const;
    const std::string& GetCurrentStateName() const { return mCurrent; }
    bool IsInState(std::string_view stateName) const { return !mCurrent.empty() && mCurrent == stateName; }
    float GetStateTime() const { return mTime; }
    float GetNormalizedTime() const;
    bool IsStateEnded() const { return mEnded; }
    float GetSpeed() const { return mSpeed; }
    void SetSpeed(float speed) { mSpeed = speed; }

    // Hears the name of each state that ends.
    UiEvent<const std::string&>& OnStateEnded() { return mOnStateEnded; }

private:
    const AnimationState* FindState(std::string_view name) const;
    void Apply(const AnimationState& state, float time);

    std::vector<AnimationState> mStates;
    std::string mDefaultState;
    float mSpeed = 1.0f;
    std::string mCurrent;
    float mTime = 0.0f;
    bool mEnded = false;
    UiEvent<const std::string&> mOnStateEnded;
};

} // namespace engine
