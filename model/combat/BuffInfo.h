#pragma once

#include "foundation/WeakListener.h"
#include "model/combat/BuffInfoEventListener.h"

#include "data/tables/master/AddStateMasterData.h"
#include "engine/core/Task.h"
#include "model/combat/BuffStatus.h"

#include <memory>
#include <optional>
#include <string>

class BuffInfoEventListener;

// One timed state on one fighter. Always held by shared_ptr: the running countdown keeps its state
// alive, so a listener may drop the state from inside a tick.
class BuffInfo : public std::enable_shared_from_this<BuffInfo> {
public:
    // A negative duration makes the state permanent (no countdown).
    BuffInfo(const BuffStatus& buffStatus, const AddStateMasterData& addStateData, int duration,
             BuffInfoEventListener* listener);
    ~BuffInfo();
    BuffInfo(const BuffInfo&) = delete;
    BuffInfo& operator=(const BuffInfo&) = delete;

    // Starts the countdown on the listener's looper; a timed state without a looper throws
    // engine::GameError. Counting starts with the next frame.
    void StartLoop();
    void StopLoop();

    const BuffStatus& GetStatus() const { return mBuffStatus; }
    int GetAddStateId() const { return mAddStateData.id; }
    int GetIconId() const { return mAddStateData.iconId; }
    bool IsBuff() const { return mIsBuff; }
    bool IsActive() const { return mIsActive; }
    bool IsAlways() const { return mDuration < 0.0f; }
    bool IsFinish() const { return mIsFinish; }
    float GetDuration() const { return mDuration; }
    int GetRemainingTimeInt() const { return mRemainingTimeInt; }
    BuffInfoEventListener* GetListener() const { return mListener.Get(); }

    // The state's name from the text master, cached; the numbered ailments 1 to 7 have their own
    // names, every other state gets its up or down word.
    const std::string& GetName() const;
    std::string GetLabel() const;

private:
    static engine::Task Countdown(std::shared_ptr<BuffInfo> self);
    const std::string& GetPlainName() const;

    BuffStatus mBuffStatus;
    AddStateMasterData mAddStateData;
    float mDuration;
    // Its fighter; held weakly when that is an engine object, and a countdown whose listener is
    // gone ends without telling anyone.
    WeakListener<BuffInfoEventListener> mListener;
    int mRemainingTimeInt;
    mutable std::optional<std::string> mPlainName;
    mutable std::optional<std::string> mName;
    bool mIsBuff;
    bool mIsActive;
    bool mIsFinish = false;
    engine::TaskHandle mLoop;
    bool mHasLoop = false;
};
