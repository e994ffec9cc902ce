#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
}

// The four partner-game bonuses. The server says which are due (1 = the partner game's condition
// is met); the game-state row's veltraceFlgs remembers which were granted (1 = granted). A bonus is
// granted once and never again, whatever the server says later.
class SpecialItemsGetHelper {
public:
    static constexpr int BONUS_NUM = 4;
    static constexpr int INDEX_INSTALL = 0;
    static constexpr int INDEX_GAME_CLEAR = 1;
    static constexpr int INDEX_HIDDEN_MEMBER = 2;
    static constexpr int INDEX_BONUS_SCENARIO = 3;

    static constexpr int GOLD_COIN_NUM = 10;
    static constexpr int EQUIP_ITEM_ID = 5044;
    static constexpr int EQUIP_MATERIAL_ID = 32;
    static constexpr int AUTO_SELL_COIN_NUM = 1300;

    using Flags = std::array<int, BONUS_NUM>;

    struct Result {
        // The list of the four bonuses with their states, as the dialog shows it after its message.
        std::string text;
        bool granted = false;
    };

    // Grants every bonus the server marks due that was not granted before, writes the grants and
    // the new stored flags in one transaction, plays the announcement when something was granted,
    // and then shows the list under `parent`; OK runs `clickEvent` (none: only closes).
    static void GetAndShow(engine::GameObject& parent, const std::vector<int>& flgs,
                           std::function<void()> clickEvent);

    // The grant and the write without sound or dialog.
    static Result Grant(const std::vector<int>& flgs);

    // The stored text's four numbers; a missing or unreadable place counts as 0.
    static Flags ParseStoredFlags(std::string_view stored);
};
