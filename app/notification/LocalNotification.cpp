/*
 * Turns each call into one engine log line and keeps no state, so cancelling a key that was never
 * reserved, or reserving one twice, needs no special handling.
 */
#include "app/notification/LocalNotification.h"

#include "engine/core/Debug.h"

#include <string>

// The text is copied into the log line, so the views need to stay valid only during the call.
void LocalNotification::Reserve(std::string_view title, std::string_view message, int time, int primaryKey) {
    engine::Debug::Log("LocalNotification reserve key=" + std::to_string(primaryKey) + " in " +
                       std::to_string(time) + " s title=\"" + std::string(title) + "\" message=\"" +
                       std::string(message) + "\" (not booked: no notifications on this desktop)");
}

void LocalNotification::Cancel(int primaryKey) {
    engine::Debug::Log("LocalNotification cancel key=" + std::to_string(primaryKey) +
                       " (nothing booked on this desktop)");
}

void LocalNotification::Clear(int primaryKey) {
    engine::Debug::Log("LocalNotification clear key=" + std::to_string(primaryKey) +
                       " (nothing shown on this desktop)");
}
