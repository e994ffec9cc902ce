/*
 * Runs the life of one state: the constructor sorts it by kind, StartLoop hands a countdown task
 * to the listener's component, and that task reports each change of the remaining whole seconds
 * and then the end. The task and the outside calls meet in mIsFinish, which asks the task to
 * leave, and mHasLoop, which tells whether the handle may still be stopped. The names are looked
 * up on first use and cached.
 */
#include "model/combat/BuffInfo.h"

#include "data/MyDatabase.h"
#include "data/tables/master/TextMasterData.h"
#include "engine/core/Component.h"
#include "engine/core/GameError.h"
#include "engine/core/Time.h"
#include "foundation/Define.h"
#include "foundation/Format.h"
#include "foundation/TextManager.h"
#include "model/combat/BuffInfoEventListener.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int FIRST_NAMED_AILMENT_ID = 1;
constexpr int LAST_NAMED_AILMENT_ID = 7;
constexpr int FIRST_DEBUFF_KIND = 3;

} // namespace

// The kind sets two flags: kinds below 3 are buffs and odd kinds are active. Kind 2 gives an
// inactive buff, kind 3 an active debuff. The remaining seconds start at the full duration, so the
// first tick waits until one second has passed.
BuffInfo::BuffInfo(const BuffStatus& buffStatus, const AddStateMasterData& addStateData, int duration,
                   BuffInfoEventListener* listener)
    : mBuffStatus(buffStatus),
      mAddStateData(addStateData),
      mDuration(static_cast<float>(duration)),
      mListener(listener),
      mRemainingTimeInt(duration),
      mIsBuff(addStateData.kind < FIRST_DEBUFF_KIND),
      mIsActive(addStateData.kind % 2 != 0) {}

BuffInfo::~BuffInfo() {
    if (mHasLoop) {
        mLoop.Stop();
    }
}

void BuffInfo::StartLoop() {
    if (IsAlways()) {
        return;
    }
    // The looper is checked before the old countdown is touched, so a throw leaves that one
    // running. A countdown that ran out has dropped its listener, so starting it again ends in
    // this throw.
    BuffInfoEventListener* listener = mListener.Get();
    engine::Component* looper = listener != nullptr ? listener->GetLooper() : nullptr;
    if (looper == nullptr) {
        throw engine::GameError("BuffInfo: state " + std::to_string(mAddStateData.id) + " has no looper");
    }
    if (mHasLoop) {
        mLoop.Stop();
        mHasLoop = false;
    }
    mIsFinish = false;
    mLoop = looper->StartTask(Countdown(shared_from_this()));
    mHasLoop = true;
}

void BuffInfo::StopLoop() {
    // The flag is set before the task is stopped: when a listener calls this from inside a tick,
    // the countdown sees the flag on return and leaves without reporting OnFinish.
    mIsFinish = true;
    if (mHasLoop) {
        mLoop.Stop();
        mHasLoop = false;
    }
}

engine::Task BuffInfo::Countdown(std::shared_ptr<BuffInfo> self) {
    float elapsed = 0.0f;
    while (true) {
        co_await engine::NextFrame();
        if (self->mIsFinish) {
            self->mListener = nullptr;
            co_return;
        }
        const float dt = engine::Time::DeltaTime();
        bool finished = false;
        // Kept apart because the other branch divides by the duration. A frame with zero delta
        // time does not end the state.
        if (self->mDuration == 0.0f) {
            // Nothing to count down: it ends as soon as any game time has passed.
            elapsed += dt;
            finished = elapsed > 0.0f;
        } else {
            // Progress is taken before this frame's time is added, so the end comes one frame
            // after the time is used up. With duration 2 and frames of 0.5, the fourth frame
            // brings elapsed to 2.0 and reports 0 seconds left; the fifth finds progress 0 and
            // finishes.
            const float progress = 1.0f - std::min(1.0f, elapsed / self->mDuration);
            elapsed += dt;
            // Rounding up keeps a started second on display: 2 minus 0.5 still shows 2, and 2
            // minus 1.0 shows 1.
            const int left = static_cast<int>(std::ceil(self->mDuration - elapsed));
            if (left != self->mRemainingTimeInt) {
                self->mRemainingTimeInt = left;
                BuffInfoEventListener* listener = self->mListener.Get();
                if (listener == nullptr) {
                    self->mHasLoop = false;
                    co_return;
                }
                listener->OnOneSecElapsed(*self);
                if (self->mIsFinish) {
                    self->mListener = nullptr;
                    co_return;
                }
            }
            finished = progress <= 0.0f;
        }
        if (finished) {
            BuffInfoEventListener* listener = self->mListener.Get();
            // Cleared before the call, so a StopLoop from inside OnFinish does not stop the task
            // that is making the call.
            self->mHasLoop = false;
            if (listener != nullptr) listener->OnFinish(*self);
            self->mListener = nullptr;
            co_return;
        }
    }
}

const std::string& BuffInfo::GetPlainName() const {
    if (!mPlainName) {
        TextMasterTable* table = &MyDatabase::Require<TextMasterTable>();
        std::optional<TextMasterData> text = table->SelectFromPrimaryKey(mAddStateData.nameId);
        // A missing text throws before anything is cached, so the next call looks it up again.
        if (!text) {
            throw engine::GameError("BuffInfo: no text " + std::to_string(mAddStateData.nameId));
        }
        mPlainName = TextManager::Get(text->define);
    }
    return *mPlainName;
}

const std::string& BuffInfo::GetName() const {
    if (!mName) {
        const int id = mAddStateData.id;
        if (id >= FIRST_NAMED_AILMENT_ID && id <= LAST_NAMED_AILMENT_ID) {
            mName = GetPlainName();
        } else {
            mName = StringFormat("{0}{1}", GetPlainName(), std::string(mIsBuff ? "アップ" : "ダウン"));
        }
    }
    return *mName;
}

std::string BuffInfo::GetLabel() const {
    if (IsAlways()) {
        return StringFormat(Define::STATE_NAME_INFINITY, GetPlainName());
    }
    // Built anew on each call because the remaining seconds change.
    return StringFormat(Define::STATE_NAME_WITH_TIME, GetPlainName(), mRemainingTimeInt);
}
