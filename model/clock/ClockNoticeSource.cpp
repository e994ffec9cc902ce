/*
 * Forwards the clock's notice calls to the debug display and the maintenance request helper,
 * keeping no notice itself; TimeManager falls back to the single instance made here when no other
 * source was set.
 */
#include "model/clock/ClockNoticeSource.h"

#include "foundation/HttpGetMaintenanceInfoHelper.h"
#include "model/clock/TimeManager.h"
#include "ui/DebugDisplay.h"

ServerClockNoticeSource& ServerClockNoticeSource::Instance() {
    static ServerClockNoticeSource sSource;
    return sSource;
}

std::optional<MaintenanceInfo> ServerClockNoticeSource::TakeKeptNotice() {
    return DebugDisplay::GetMaintenanceInfo();
}

void ServerClockNoticeSource::Request(TimeManager& clock) {
    HttpGetMaintenanceInfoHelper::Request(&clock, clock);
}

void ServerClockNoticeSource::ShowMaintenanceDialog(const MaintenanceInfo& data) {
    DebugDisplay::ShowMaintenanceDialog(data);
}
