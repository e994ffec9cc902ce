#pragma once

#include "foundation/MaintenanceInfo.h"

#include <optional>

class TimeManager;

// Where the game clock gets its maintenance notices and shows the maintenance dialog.
class ClockNoticeSource {
public:
    virtual ~ClockNoticeSource() = default;
    // The notice the first scene fetched, handed out once; nothing afterwards.
    virtual std::optional<MaintenanceInfo> TakeKeptNotice() = 0;
    // Asks the server for a fresh notice; the reply reaches the clock's two reply operations
    // unless the clock is gone by then.
    virtual void Request(TimeManager& clock) = 0;
    // The dialog that only lets the player quit.
    virtual void ShowMaintenanceDialog(const MaintenanceInfo& data) = 0;
};

// The game's source: the maintenance notice request of the foundation services.
class ServerClockNoticeSource : public ClockNoticeSource {
public:
    static ServerClockNoticeSource& Instance();

    std::optional<MaintenanceInfo> TakeKeptNotice() override;
    void Request(TimeManager& clock) override;
    void ShowMaintenanceDialog(const MaintenanceInfo& data) override;
};
