#pragma once

#include <string_view>

// The one door through which the UI toolkit plays its effects, so that every dialog, toast and
// talk panel plays them the same way.
class UiSound {
public:
    static void Play(std::string_view soundName);
};
