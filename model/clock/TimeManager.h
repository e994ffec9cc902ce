#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "foundation/HttpGetJsonDataHelper.h"
#include "foundation/MaintenanceInfo.h"
#include "foundation/BaseBehaviour.h"
#include "foundation/DateTime.h"
#include "model/clock/ClockNoticeSource.h"
#include "model/clock/TimeManagerEventListener.h"

#include <cstdint>
#include <string>
#include <vector>

class GameTransactionData;

// The game clock. Every rule that depends on time reads the present from here, never from the
// device: the server's time taken from the maintenance notice at each start and resume, plus the
// whole seconds counted since. Minutes booked at a start or resume (the time the app was closed
// or in the background) regenerate stamina three times as fast as minutes counted while running;
// each booking also runs the daily reset and opens the random quests of a new 8-hour band.
//
// One per process: the first scene's object is kept across scene loads, later copies destroy
// themselves.
class TimeManager : public BaseBehaviour, public HttpGetJsonDataHelperListener<MaintenanceInfo> {
public:
    static constexpr const char* TIME_MANAGE_FORMAT = "yyyy-MM-dd HH:mm:ss";
    static constexpr const char* QUEST_TIME_FORMAT = "yyyyMMdd";
    // After a notice whose date does not parse, the notice is asked for again this much later.
    static constexpr float RETRY_SECONDS = 2.0f;

    // The live clock, searched in the loaded scenes when none is stored (the found component is
    // switched off: it has no per-frame work, its one-second task runs on); none without a log line.
    static TimeManager* Instance();
    // Clears the no-player mark once the first-start registration has finished, so that time is
    // booked from then on.
    static void GameStart();

    // Not owned; nullptr: the server's notice (ServerClockNoticeSource).
    static void SetNoticeSource(ClockNoticeSource* source);
    static ClockNoticeSource& GetNoticeSource();

    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

    void StartManager();
    void StopManager();
    // The server time has arrived and counting runs.
    bool IsRun() const { return mIsGetStartTime; }
    // The server time plus the seconds counted since; while a resumed clock waits for the server,
    // the moment it stopped; DateTime::MinValue before the first server time.
    DateTime GetNowTime() const;
    int64_t GetLatestPlayTime() const { return mPlayTimeSeconds; }
    std::string GetDayString() const;

    // Held by weak handles: a listener that is destroyed simply drops out. Told in registration
    // order, over a copy, so a listener may unregister while being told.
    void AddListener(TimeManagerEventListener& listener);
    void RemoveListener(TimeManagerEventListener& listener);
    void ClearListener();

    void OnFinishGetJsonData(const MaintenanceInfo& data) override;
    void OnErrorGetJsonData() override;

private:
    void OnGetDatetime(const DateTime& dateTime);
    void Book(int64_t minutes, bool isAppStart);
    void OnElapsed(int64_t minutes, bool isAppStart);
    void CheckQuestOccerd(GameTransactionData& data);
    void RetryLater();
    engine::Task Loop();

    bool mIsPause = false;
    bool mIsGetStartTime = false;
    bool mIsThreadRunable = false;
    std::vector<engine::Ref<TimeManagerEventListener>> mListenerList;
    DateTime mAppStartTime;
    int64_t mPlayTimeSeconds = 0;
    int mElapsedSeconds = 0;
    engine::TaskHandle mLoop;
    engine::TaskHandle mRetry;
    bool mIsNoGameStart = false;
};
