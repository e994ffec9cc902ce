#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Task.h"
#include "ui/AlertDialogController.h"

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine
class GameTransactionData;
class Status;

// The character's status: name and level, the character's picture fading in and moving aside
// while the panel of 22 status values slides in, and the buttons to the equipment list and the
// play history. A snapshot: nothing changes while it is open.
// Template references: those of AlertDialogController, characeterImage, infoPanel,
// statusValuesPanel, characterName, theTitle, equipListButton, trophyButton, closeButton,
// statusLabelList and statusValueList (6), resistLabelList and resistValueList (7),
// otherLabelList and otherValueList (9).
class StatusDialogController : public AlertDialogController {
public:
    static constexpr int ROW_COUNT = 22;
    // The text-master rows of the labels, row by row (the last four are not in rising order).
    static constexpr std::array<int, ROW_COUNT> LABEL_TEXT_IDS{5001, 5002, 5003, 5004, 5005, 5006, 5021, 5022,
                                                               5023, 5024, 5025, 5026, 5027, 5061, 5062, 5066,
                                                               5067, 5068, 5083, 5085, 5084, 5086};
    static constexpr float FADE_SECONDS = 0.3f;
    static constexpr float SLIDE_SECONDS = 0.2f;
    static constexpr float IMAGE_END_X = 200.0f;
    static constexpr float PANEL_START_X = -480.0f;

    void Bind(engine::Binder& binder) override;
    void Start() override;

    // The 22 value texts of `status`, row by row.
    static std::vector<std::string> StatusValues(const Status& status);
    // The play-history message of `game` with `latestPlayTime` seconds counted since the clock
    // last started.
    static std::string PlayHistoryMessage(const GameTransactionData& game, int64_t latestPlayTime,
                                          bool isExclusion);

    std::vector<engine::Text*> LabelTexts() const;
    std::vector<engine::Text*> ValueTexts() const;

private:
    engine::Task FadeInImage();
    engine::Task Slide(engine::GameObject& target, float from, float to);
    void OnClickEquipListButton();
    void OnClickTrophyButton();
    void OnClickCloseButton();

    engine::Image* mCharaceterImage = nullptr;
    engine::GameObject* mInfoPanel = nullptr;
    engine::GameObject* mStatusValuesPanel = nullptr;
    engine::Text* mCharacterName = nullptr;
    engine::Text* mTheTitle = nullptr;
    engine::Button* mEquipListButton = nullptr;
    engine::Button* mTrophyButton = nullptr;
    engine::Button* mCloseButton = nullptr;
    std::vector<engine::Text*> mStatusLabelList;
    std::vector<engine::Text*> mStatusValueList;
    std::vector<engine::Text*> mResistLabelList;
    std::vector<engine::Text*> mResistValueList;
    std::vector<engine::Text*> mOtherLabelList;
    std::vector<engine::Text*> mOtherValueList;
};
