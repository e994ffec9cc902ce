/*
 * Plays keyframed states by writing sampled values into UI objects. Loading goes through the
 * from_json functions, which refuse unknown properties and unordered keys, so Sample and Apply can
 * rely on both. Play makes a state current and shows its first pose at once; each Update then
 * advances mTime, wraps or ends it, and lets Apply sample every track at that time. The current
 * state is remembered by name and looked up again each frame.
 */
#include "engine/ui/Animator.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Serialization.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

namespace engine {

ENGINE_REGISTER_COMPONENT(Animator);

namespace {

// The names a track may use when loaded. A new name also needs a branch in Apply, where prefix
// tests send an unlisted suffix to the last component: another "color." name would write alpha.
constexpr std::array<std::string_view, 15> PROPERTIES = {
    "active",  "alpha",      "color.r",    "color.g",  "color.b",     "color.a",     "scale",     "scale.x",
    "scale.y", "position.x", "position.y", "rotation", "sizeDelta.x", "sizeDelta.y", "fillAmount"};

} // namespace

// Needs keys in time order. With keys (0, 10) and (2, 20), time 0.5 is a quarter of the way and
// gives 12.5. A track without keys gives 0.
float AnimationTrack::Sample(float time) const {
    if (keys.empty()) {
        return 0.0f;
    }
    if (time <= keys.front().first) {
        return keys.front().second;
    }
    for (size_t i = 1; i < keys.size(); ++i) {
        // Keys sharing a time make a jump: at exactly that time the first of them applies, and
        // just after it the last.
        if (time <= keys[i].first) {
            const auto& [t0, v0] = keys[i - 1];
            const auto& [t1, v1] = keys[i];
            const float span = t1 - t0;
            return span <= 0.0f ? v1 : v0 + (v1 - v0) * ((time - t0) / span);
        }
    }
    return keys.back().second;
}

void to_json(nlohmann::json& j, const AnimationTrack& t) {
    j = nlohmann::json{{"target", t.target}, {"property", t.property}, {"keys", t.keys}};
}

// The target may be left out, while a missing property or missing keys makes at() throw.
void from_json(const nlohmann::json& j, AnimationTrack& t) {
    t.target = j.value("target", std::string());
    t.property = j.at("property").get<std::string>();
    if (std::find(PROPERTIES.begin(), PROPERTIES.end(), t.property) == PROPERTIES.end()) {
        throw std::invalid_argument("unknown animated property \"" + t.property + "\"");
    }
    t.keys = j.at("keys").get<std::vector<std::pair<float, float>>>();
    // The comparison is strict, so equal times pass.
    if (!std::is_sorted(t.keys.begin(), t.keys.end(),
                        [](const auto& a, const auto& b) { return a.first < b.first; })) {
        throw std::invalid_argument("keys of \"" + t.property + "\" are not in time order");
    }
}

void to_json(nlohmann::json& j, const AnimationState& s) {
    j = nlohmann::json{{"name", s.name}, {"duration", s.duration}, {"loop", s.loop}, {"tracks", s.tracks}};
}

void from_json(const nlohmann::json& j, AnimationState& s) {
    s.name = j.at("name").get<std::string>();
    s.duration = j.at("duration").get<float>();
    // Written as a negation so that NaN is refused as well. Zero is allowed.
    if (!(s.duration >= 0.0f)) {
        throw std::invalid_argument("state \"" + s.name + "\" has a negative duration");
    }
    s.loop = j.value("loop", false);
    s.tracks = j.value("tracks", std::vector<AnimationTrack>{});
}

void Animator::Bind(Binder& binder) {
    Component::Bind(binder);
    binder.Field("states", mStates);
    binder.Field("defaultState", mDefaultState);
    binder.Field("speed", mSpeed);
    // Needs mStates to be bound first, as FindState searches it.
    if (binder.IsLoading() && !mDefaultState.empty() && FindState(mDefaultState) == nullptr) {
        binder.Fail("defaultState", "no state named " + mDefaultState);
    }
}

void Animator::Start() {
    if (mCurrent.empty() && !mDefaultState.empty()) {
        Play(mDefaultState);
    }
}

// The 32-bit FNV-1a hash. The cast to uint8_t keeps characters above 127 from being sign-extended,
// and the final cast can give a negative number.
int Animator::StringToHash(std::string_view stateName) {
    uint32_t hash = 2166136261u;
    for (char c : stateName) {
        hash ^= static_cast<uint8_t>(c);
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

// The first state wins when names repeat. The pointer leads into mStates and holds only while that
// vector is unchanged.
const AnimationState* Animator::FindState(std::string_view name) const {
    for (const AnimationState& s : mStates) {
        if (s.name == name) {
            return &s;
        }
    }
    return nullptr;
}

bool Animator::HasState(std::string_view stateName) const { return FindState(stateName) != nullptr; }

float Animator::GetStateDuration(std::string_view stateName) const {
    const AnimationState* s = FindState(stateName);
    return s == nullptr ? 0.0f : s->duration;
}

float Animator::GetNormalizedTime() const {
    const AnimationState* s = FindState(mCurrent);
    if (s == nullptr) {
        return 0.0f;
    }
    // A state without length counts as complete, which also avoids dividing by zero; otherwise 0.5
    // seconds into a 2 second state gives 0.25.
    return s->duration <= 0.0f ? 1.0f : mTime / s->duration;
}

// An unknown name leaves the running state as it was. Applying time 0 here keeps the old pose from
// showing until the next Update.
void Animator::Play(std::string_view stateName) {
    const AnimationState* state = FindState(stateName);
    if (state == nullptr) {
        Debug::LogError("animator on " + GetGameObject().GetPath() + " has no state " +
                        std::string(stateName));
        return;
    }
    mCurrent = state->name;
    mTime = 0.0f;
    mEnded = false;
    Apply(*state, 0.0f);
}

// Hashes the state names in order on each call and plays the first match.
void Animator::Play(int stateHash) {
    for (const AnimationState& s : mStates) {
        if (StringToHash(s.name) == stateHash) {
            Play(s.name);
            return;
        }
    }
    Debug::LogError("animator on " + GetGameObject().GetPath() + " has no state with hash " +
                    std::to_string(stateHash));
}

void Animator::Update() {
    if (mCurrent.empty() || mEnded) {
        return;
    }
    const AnimationState* state = FindState(mCurrent);
    if (state == nullptr) {
        return;
    }
    mTime += Time::DeltaTime() * mSpeed;
    bool endedNow = false;
    if (state->loop) {
        if (state->duration > 0.0f) {
            // Keeps the overshoot, so a 2 second loop that reaches 2.3 goes on from 0.3 instead of
            // losing time. A zero duration is skipped because fmod by zero gives NaN.
            mTime = std::fmod(mTime, state->duration);
        }
    } else if (mTime >= state->duration) {
        // Pins the time to the end, so the last pose does not depend on how far the frame
        // overshot.
        mTime = state->duration;
        mEnded = true;
        endedNow = true;
    }
    Apply(*state, mTime);
    if (endedNow) {
        // Listeners run after the last pose is applied and may call Play, which overwrites
        // mCurrent; the copy keeps the name they receive intact. Nothing touches the state
        // afterwards, so a state started by a listener stays in force.
        const std::string name = mCurrent;
        mOnStateEnded.Invoke(name);
    }
}

// Tracks are applied in list order, so a later one wins on the same property. Targets are looked
// up on each call, and a path that finds nothing is skipped without a message.
void Animator::Apply(const AnimationState& state, float time) {
    for (const AnimationTrack& track : state.tracks) {
        GameObject* target = track.target.empty() ? &GetGameObject() : GetGameObject().Find(track.target);
        if (target == nullptr) {
            continue;
        }
        const float v = track.Sample(time);
        const std::string& p = track.property;
        RectTransform& rect = target->Rect();
        if (p == "active") {
            target->SetActive(v >= 0.5f);
        } else if (p == "alpha") {
            // A group takes precedence over the graphic, so the graphic's own alpha stays
            // untouched when both exist.
            if (CanvasGroup* group = target->GetComponent<CanvasGroup>()) {
                group->SetAlpha(v);
            } else if (Graphic* g = target->GetComponentOf<Graphic>()) {
                Color c = g->GetColor();
                c.a = v;
                g->SetColor(c);
            }
        } else if (p.starts_with("color.")) {
            if (Graphic* g = target->GetComponentOf<Graphic>()) {
                Color c = g->GetColor();
                (p == "color.r" ? c.r : p == "color.g" ? c.g : p == "color.b" ? c.b : c.a) = v;
                g->SetColor(c);
            }
        } else if (p.starts_with("scale")) {
            Vector3 s = rect.GetLocalScale();
            // Plain "scale" passes both tests and sets x and y; z keeps its value.
            if (p != "scale.y") {
                s.x = v;
            }
            if (p != "scale.x") {
                s.y = v;
            }
            rect.SetLocalScale(s);
        } else if (p.starts_with("position.")) {
            // The pair is read back first so that the axis without a track keeps its value.
            Vector2 pos = rect.GetAnchoredPosition();
            (p == "position.x" ? pos.x : pos.y) = v;
            rect.SetAnchoredPosition(pos);
        } else if (p == "rotation") {
            rect.SetRotation(v);
        } else if (p.starts_with("sizeDelta.")) {
            Vector2 size = rect.GetSizeDelta();
            (p == "sizeDelta.x" ? size.x : size.y) = v;
            rect.SetSizeDelta(size);
        } else if (p == "fillAmount") {
            if (Image* image = target->GetComponent<Image>()) {
                image->SetFillAmount(v);
            }
        }
    }
}

} // namespace engine
