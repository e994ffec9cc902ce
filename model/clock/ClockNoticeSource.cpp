#include "model/clock/ClockNoticeSource.h"

#include "foundation/HttpGetMaintenanceInfoHelper.h"
#include "foundation/Log.h"
#include "model/clock/TimeManager.h"

ServerClockNoticeSource& ServerClockNoticeSource::Instance() {
    static ServerClockNoticeSource sSource;
    return sSource;
}

// The overlay that keeps the first scene's notice and owns the maintenance dialog is not part of
// the game yet: until it is, every start asks the server, and the dialog is a log line.
std::optional<MaintenanceInfo> ServerClockNoticeSource::TakeKeptNotice() { return std::nullopt; }

void ServerClockNoticeSource::Request(TimeManager& clock) {
    HttpGetMaintenanceInfoHelper::Request(&clock, clock);
}

void ServerClockNoticeSource::ShowMaintenanceDialog(const MaintenanceInfo& data) {
    Log::E("maintenance: " + data.t + " / " + data.m);
}
