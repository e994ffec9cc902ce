#pragma once

#include <functional>
#include <optional>
#include <string>

#include "foundation/MaintenanceInfo.h"

// The few start-up services the scenes reach through one door: the fade between scenes and the
// maintenance display (the notice kept for the game clock's first start, restricted mode and the
// dialog that only lets the player quit).
class StartupServices {
public:
    // Fades out over `seconds`, loads `scene` and fades in again; returns at once.
    static void LoadLevel(const std::string& scene, float seconds);
    // Fades to the loading scene, which runs `action` once and then fades on to `nextScene`.
    static void LoadThroughLoading(const std::string& nextScene, std::function<void()> action, float seconds);

    // Keeps the notice for the game clock's first start and decides restricted mode once: on when
    // the device language is not Japanese, or when the notice lists this app version.
    static void PostMaintenanceInfo(const MaintenanceInfo& info);
    // The notice kept by PostMaintenanceInfo, handed out once.
    static std::optional<MaintenanceInfo> TakeMaintenanceInfo();
    static bool IsExclusion();

    // A message dialog over every scene with the notice's title and message. With a link: "show
    // detail" (opens the link, then quits) and "finish" (quits); without one only "finish".
    static void ShowMaintenanceDialog(const MaintenanceInfo& info);

    // Forgets the kept notice and the restricted-mode decision (test fixtures).
    static void Reset();
};
