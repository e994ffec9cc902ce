#pragma once

#include <optional>
#include <string>

namespace engine {
class Component;
}

// The part of the maintenance notice the game clock reads: the maintenance flag with its dialog
// texts, and the server's date and time. Empty texts stand for missing keys.
struct ClockNotice {
    bool f = false;
    std::string t;
    std::string m;
    std::string u;
    std::string d;
};

// Hears the reply of one notice request, on the main thread.
class ClockNoticeListener {
public:
    virtual ~ClockNoticeListener() = default;
    virtual void OnFinishGetJsonData(const ClockNotice& data) = 0;
    // The request failed after all its tries.
    virtual void OnErrorGetJsonData() = 0;
};

// Where the game clock gets its notices and shows the maintenance dialog. The game installs the
// maintenance request of the foundation services; tests install a source they drive.
class ClockNoticeSource {
public:
    virtual ~ClockNoticeSource() = default;
    // The notice the first scene fetched, handed out once; nothing afterwards.
    virtual std::optional<ClockNotice> TakeKeptNotice() = 0;
    // Requests a fresh notice on host; the reply reaches listener unless host is gone by then.
    virtual void Request(engine::Component& host, ClockNoticeListener& listener) = 0;
    // The dialog that only lets the player quit.
    virtual void ShowMaintenanceDialog(const ClockNotice& data) = 0;
};
