#include "model/clock/TimeManager.h"

#include "data/DbTransaction.h"
#include "data/MyDatabase.h"
#include "data/save/UserData.h"
#include "data/tables/player/GameTransactionData.h"
#include "data/tables/player/GameTransactionTable.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Application.h"
#include "engine/platform/Stopwatch.h"
#include "foundation/Define.h"
#include "foundation/Format.h"
#include "foundation/Log.h"
#include "foundation/StringUtil.h"
#include "foundation/TextManager.h"
#include "model/clock/QuestManager.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <exception>
#include <limits>
#include <optional>

ENGINE_REGISTER_COMPONENT(TimeManager);

namespace {

engine::Ref<TimeManager> sInstance;
ClockNoticeSource* sNoticeSource = nullptr;

constexpr int QUEST_NUM_PER_BAND = 3;
constexpr int HOURS_PER_BAND = 8;
constexpr int BAND_QUEST_HOURS = 12;
constexpr const char* BAND_OCCUR_FORMAT = "yyyy-MM-dd {0:00}:00:00";
constexpr const char* BAND_FINISH_FORMAT = "yyyy-MM-dd HH:00:00";
constexpr const char* NEW_DAY_TIMEZONE_FLGS = "1.1.1";
constexpr const char* NEW_DAY_LIMITED_FLGS = "0.0.0.0.0.0.0.0.0.0";

// A stored play time that does not read as a number counts from 0 rather than stopping the save.
int64_t ParsePlayTime(const std::string& text) {
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        if (!text.empty()) {
            Log::E("TimeManager: unreadable totalPlayTime \"" + text + "\" counted from 0");
        }
        return 0;
    }
    return value;
}

} // namespace

TimeManager* TimeManager::Instance() {
    if (TimeManager* stored = sInstance.Get()) {
        return stored;
    }
    TimeManager* found = engine::SceneManager::FindObjectOfType<TimeManager>();
    if (found == nullptr) {
        sInstance.Reset();
        return nullptr;
    }
    sInstance = engine::Ref<TimeManager>(*found);
    found->SetEnabled(false);
    return found;
}

void TimeManager::GameStart() {
    if (TimeManager* clock = Instance()) {
        clock->mIsNoGameStart = false;
    }
}

void TimeManager::SetNoticeSource(ClockNoticeSource* source) { sNoticeSource = source; }

ClockNoticeSource& TimeManager::GetNoticeSource() {
    return sNoticeSource != nullptr ? *sNoticeSource : ServerClockNoticeSource::Instance();
}

void TimeManager::Awake() {
    if (Instance() != this) {
        engine::Destroy(GetGameObject());
        return;
    }
    engine::SceneManager::DontDestroyOnLoad(GetGameObject());
}

void TimeManager::OnDestroy() { StopManager(); }

void TimeManager::OnApplicationPause(bool paused) {
    mIsPause = paused;
    if (!paused) {
        StartManager();
        return;
    }
    if (mIsThreadRunable && !mIsGetStartTime) {
        // Still waiting for the server time: the reply would be dropped while paused, so the
        // resume must ask again instead of waiting for it for ever.
        mIsThreadRunable = false;
        engine::Application::SetSleepTimeout(engine::Application::SLEEP_TIMEOUT_SYSTEM);
    }
    // A retry due while in the background would start a request whose reply is dropped.
    mRetry.Stop();
    StopManager();
}

void TimeManager::StartManager() {
    if (mIsThreadRunable) {
        return;
    }
    mRetry.Stop();
    // Until the server answers, the present is the moment the clock last stopped, not the start
    // of the run before it.
    mAppStartTime = GetNowTime();
    mPlayTimeSeconds = 0;
    mElapsedSeconds = 0;
    mIsGetStartTime = false;
    mIsThreadRunable = true;
    mIsNoGameStart = UserData::UserId().empty();
    engine::Application::SetSleepTimeout(engine::Application::SLEEP_TIMEOUT_NEVER);
    if (std::optional<MaintenanceInfo> kept = GetNoticeSource().TakeKeptNotice()) {
        OnFinishGetJsonData(*kept);
        return;
    }
    GetNoticeSource().Request(*this);
}

void TimeManager::StopManager() {
    if (!mIsThreadRunable || !mIsGetStartTime) {
        return;
    }
    engine::Application::SetSleepTimeout(engine::Application::SLEEP_TIMEOUT_SYSTEM);
    mLoop.Stop();
    mIsThreadRunable = false;
    if (mIsNoGameStart) {
        return;
    }
    GameTransactionTable& table = MyDatabase::Require<GameTransactionTable>();
    GameTransactionData& data = table.GetData();
    data.lastFinishDate = GetNowTime().ToString(TIME_MANAGE_FORMAT);
    const int64_t stored = ParsePlayTime(data.totalPlayTime);
    const int64_t total =
        stored > std::numeric_limits<int64_t>::max() - mPlayTimeSeconds ? stored : stored + mPlayTimeSeconds;
    data.totalPlayTime = std::to_string(total);
    data.elapsedSeconds = mElapsedSeconds;
    table.Update();
}

DateTime TimeManager::GetNowTime() const { return mAppStartTime.AddMilliseconds(mPlayTimeSeconds * 1000); }

std::string TimeManager::GetDayString() const { return GetNowTime().ToString(QUEST_TIME_FORMAT); }

void TimeManager::AddListener(TimeManagerEventListener& listener) { mListenerList.emplace_back(listener); }

void TimeManager::RemoveListener(TimeManagerEventListener& listener) {
    std::erase_if(mListenerList, [&](const engine::Ref<TimeManagerEventListener>& held) {
        return held.Get() == &listener || !held.IsAlive();
    });
}

void TimeManager::ClearListener() { mListenerList.clear(); }

void TimeManager::OnFinishGetJsonData(const MaintenanceInfo& data) {
    // A reply for a start that is over (the clock stopped, or a later request already gave the
    // time) must not book the offline minutes a second time.
    if (mIsPause || !mIsThreadRunable || mIsGetStartTime) {
        return;
    }
    if (data.f) {
        GetNoticeSource().ShowMaintenanceDialog(data);
        return;
    }
    std::optional<DateTime> dateTime = DateTime::TryParse(data.d);
    if (!dateTime) {
        Log::E("TimeManager: unreadable server time \"" + data.d + "\"; asking again");
        mIsThreadRunable = false;
        RetryLater();
        return;
    }
    OnGetDatetime(*dateTime);
}

void TimeManager::OnErrorGetJsonData() {
    if (mIsPause || !mIsThreadRunable || mIsGetStartTime) {
        return;
    }
    MaintenanceInfo notice;
    notice.t = TextManager::Get(TextManager::KEY::LABEL_ERROR);
    notice.m = TextManager::Get(TextManager::KEY::DESC_NETWORK_ERROR);
    GetNoticeSource().ShowMaintenanceDialog(notice);
}

void TimeManager::RetryLater() {
    // Real time: a resume inside a paused battle (time scale 0) must still get its clock.
    mRetry = StartTask([](TimeManager& self) -> engine::Task {
        co_await engine::WaitRealSeconds(RETRY_SECONDS);
        self.StartManager();
    }(*this));
}

void TimeManager::OnGetDatetime(const DateTime& dateTime) {
    if (mIsPause) {
        return;
    }
    mAppStartTime = dateTime;
    // The time is known from here on: the booking below opens quests, which read it.
    mIsGetStartTime = true;
    GameTransactionData& data = MyDatabase::Require<GameTransactionTable>().GetData();
    if (!data.lastFinishDate.empty()) {
        std::optional<DateTime> last = DateTime::TryParse(data.lastFinishDate);
        if (!last) {
            Log::E("TimeManager: unreadable lastFinishDate \"" + data.lastFinishDate + "\"; nothing booked");
        } else {
            const double spanSeconds = DateTime::TotalSecondsBetween(*last, dateTime);
            // Remainders keep the sign of the span; the whole minutes round down.
            const int64_t e = static_cast<int64_t>(data.elapsedSeconds) +
                              static_cast<int64_t>(std::floor(std::fmod(spanSeconds, 60.0)));
            mElapsedSeconds = static_cast<int>(e % 60);
            const int64_t minutes = static_cast<int64_t>(std::floor(spanSeconds / 60.0)) + e / 60;
            if (minutes > 0) {
                Book(minutes, true);
            }
        }
    }
    if (!mLoop.IsRunning()) {
        mLoop = StartTask(Loop());
    }
}

void TimeManager::Book(int64_t minutes, bool isAppStart) {
    try {
        OnElapsed(minutes, isAppStart);
    } catch (const std::exception& error) {
        // A data fault in one booking must not stop the clock for the rest of the run.
        engine::Debug::LogException(error, "TimeManager booking");
    }
}

engine::Task TimeManager::Loop() {
    engine::Stopwatch stopwatch;
    int64_t ms = 0;
    while (mIsThreadRunable) {
        stopwatch.Restart();
        // Scaled time, so a paused battle holds the wait; the stopwatch books the real length.
        co_await engine::WaitSeconds(1.0f);
        stopwatch.Stop();
        ms += stopwatch.ElapsedMilliseconds();
        const int64_t b = ms / 1000;
        mElapsedSeconds =
            static_cast<int>(std::min<int64_t>(mElapsedSeconds + b, std::numeric_limits<int>::max()));
        mPlayTimeSeconds += b;
        if (mElapsedSeconds >= 60) {
            const int n = mElapsedSeconds / 60;
            Book(n, false);
            mElapsedSeconds -= 60 * n;
        }
        ms -= 1000 * b;
    }
}

void TimeManager::OnElapsed(int64_t minutes, bool isAppStart) {
    if (mIsNoGameStart) {
        return;
    }
    GameTransactionTable& table = MyDatabase::Require<GameTransactionTable>();
    GameTransactionData& data = table.GetData();
    if (data.stamina < Define::MAX_STAMINA_PT) {
        if (data.stamina < 0) {
            data.stamina = 0;
        } else {
            const int64_t rate = isAppStart ? 3 : 1;
            const int64_t maxAdd = Define::MAX_STAMINA_PT;
            // Any gain of a full bar or more fills it, so a long absence cannot overflow the sum.
            const int64_t add = minutes >= maxAdd ? maxAdd : minutes * Define::HEAL_STAMINA_PT * rate;
            data.stamina = static_cast<int>(std::min<int64_t>(data.stamina + add, Define::MAX_STAMINA_PT));
        }
        table.Update();
    }
    const int stamina = data.stamina;
    const std::vector<engine::Ref<TimeManagerEventListener>> listeners = mListenerList;
    for (const engine::Ref<TimeManagerEventListener>& listener : listeners) {
        if (TimeManagerEventListener* alive = listener.Get()) {
            alive->OnStaminaChange(stamina);
        }
    }
    std::erase_if(mListenerList,
                  [](const engine::Ref<TimeManagerEventListener>& held) { return !held.IsAlive(); });
    CheckQuestOccerd(data);
}

void TimeManager::CheckQuestOccerd(GameTransactionData& data) {
    const DateTime now = GetNowTime();
    const std::string day = now.ToString(QUEST_TIME_FORMAT);
    bool changed = false;
    if (day != data.questDate) {
        data.questDate = day;
        data.questTimezoneFlgs = NEW_DAY_TIMEZONE_FLGS;
        data.questLimitedFlgs = NEW_DAY_LIMITED_FLGS;
        data.totalLoginDate += 1;
        changed = true;
    }
    const int band = now.Hour() / HOURS_PER_BAND;
    std::vector<int> flags;
    try {
        flags = StringUtil::ParseNumsArrayStringToIntList(data.questTimezoneFlgs);
    } catch (const NumberFormatError&) {
        Log::E("TimeManager: unreadable questTimezoneFlgs \"" + data.questTimezoneFlgs + "\"");
    }
    if (band < static_cast<int>(flags.size()) && flags[band] == 1) {
        // The band's offers and its cleared flag land together: a data fault leaves neither, and
        // the band is tried again at the next booking.
        DbTransaction scope;
        const std::string occurDate = now.ToString(StringFormat(BAND_OCCUR_FORMAT, band * HOURS_PER_BAND));
        const std::string finishDate =
            DateTime::Parse(occurDate).AddHours(BAND_QUEST_HOURS).ToString(BAND_FINISH_FORMAT);
        QuestManager::AddNewQuestRandom(data.level, QUEST_NUM_PER_BAND, occurDate, finishDate);
        flags[band] = 0;
        data.questTimezoneFlgs = StringUtil::ParseNumsArrayToString(flags);
        MyDatabase::Require<GameTransactionTable>().Update();
        scope.Commit();
        UserData::SetExistNewQuestFlg(true);
        UserData::Save();
    } else if (changed) {
        MyDatabase::Require<GameTransactionTable>().Update();
    }
}
