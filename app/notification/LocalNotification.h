#pragma once

#include <string_view>

// The device's local notifications, each booked under an integer key. This desktop has no
// notification service, so every call only writes to the engine log what it would have booked,
// cancelled or cleared; nothing is shown later. The calls never fail towards the caller.
class LocalNotification {
public:
    // `time`: seconds from now until the notification is due.
    static void Reserve(std::string_view title, std::string_view message, int time, int primaryKey);
    static void Cancel(int primaryKey);
    static void Clear(int primaryKey);
};
