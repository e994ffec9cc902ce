#pragma once

#include "engine/core/Math.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

// Drives the UI the way a player would, for tests and scripted runs: finds objects by path or by
// the text they show, taps and drags through the real pointer dispatch (so blockers and drag
// rules apply), and reads what widgets show. Frames are stepped by the caller.
class UiHarness {
public:
    // "Root/Child/Grandchild" from a root of the loaded scenes; nullptr when absent.
    static GameObject* Find(std::string_view path);
    // The same, throwing GameError naming the path when absent.
    static GameObject& Get(std::string_view path);
    // The topmost active text widget showing exactly this (markup removed); nullptr when none.
    static GameObject* FindByText(std::string_view visibleText);

    static Vector2 CenterOf(const GameObject& object);
    static void Tap(Vector2 canvasPoint);
    static void Tap(const GameObject& object);
    // Throw GameError when nothing matches.
    static void TapPath(std::string_view path);
    static void TapText(std::string_view visibleText);
    // Press at `from`, move in `steps` equal steps to `to`, release there.
    static void Drag(Vector2 from, Vector2 to, int steps = 4);

    // Visible text of the object's text widget, or of the first one below it; empty when none.
    static std::string ReadText(const GameObject& object);
    // Visible texts of every active text widget, in draw order.
    static std::vector<std::string> VisibleTexts();
};

} // namespace engine
