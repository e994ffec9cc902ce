#pragma once

#include <optional>

#include "model/clock/ClockNoticeSource.h"

// The kept notice of a first start, handed out on every start; the benchmarks ask no server.
class ReplayingNoticeSource : public ClockNoticeSource {
public:
    std::optional<MaintenanceInfo> TakeKeptNotice() override { return mNotice; }
    void Request(TimeManager&) override {}
    void ShowMaintenanceDialog(const MaintenanceInfo&) override {}
    MaintenanceInfo mNotice;
};
