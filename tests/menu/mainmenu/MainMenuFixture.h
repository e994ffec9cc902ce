#pragma once

#include <string>
#include <vector>

#include "menu/mainmenu/MainMenuCtr.h"
#include "tests/menu/base/PlayBaseFixture.h"

namespace mainmenutest {

// The menu's background object in the scene, parent of its panels and buttons.
inline constexpr const char* BG = "Canvas/Menu/Background";

// The shipped "MainMenu" scene over the play-scene test's database, texts and recording dialog
// factory, with the game clock running at NOW and the menus' effects loaded.
class MainMenuTest : public playbasetest::PlayBaseTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Loads the scene and runs its start; `faceDraw` is the scripted draw of the menu picture.
    MainMenuCtr& OpenMenu(int faceDraw = 0);
    MainMenuCtr& Menu() { return *mMenu; }

    // Visible texts that contain `part`.
    static bool Shows(const std::string& part);
    static void Tap(const std::string& path);
    static void TapText(const std::string& text);
    // The topmost dialog's title and message, empty without one.
    static std::string DialogTitle();
    static std::string DialogMessage();
    static int DialogCount();
    // Presses the topmost dialog's positive / negative button.
    void PressPositive();
    void PressNegative();

    void SetGame(const std::function<void(GameTransactionData&)>& change);
    void ReleaseDungeon(int dungeonId, int backviewId);
    float AnchoredX(const std::string& path) const;

    std::vector<std::string> PendingDialogs();
    // Saves the current frame under build/screenshots/MainMenu_<name>.png for a look.
    static void Screenshot(const std::string& name);

private:
    MainMenuCtr* mMenu = nullptr;
};

} // namespace mainmenutest
