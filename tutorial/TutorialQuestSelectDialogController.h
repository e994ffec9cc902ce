#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "menu/layouts/SubLayoutLabelAndSpec.h"
#include "menu/stage/OnClickStageButtonListener.h"
#include "tutorial/TutorialGuide.h"
#include "ui/AbstractBaseManuDialogController.h"

namespace engine {
class Button;
}
class SubLayoutStagePanel;

// The five tutorial steps as quests: stage buttons four to a panel, the finished ones marked, each
// quest's texts on a press, and a start button only for the first pending step. Starting quest 1
// loads the tutorial battle through the loading scene; quests 2 to 5 fade in place and run the
// hub's action, which moves the menu into the step.
// Template references: those of AbstractBaseManuDialogController, positiveButton, textPanel
// (SubLayoutLabelAndSpec), questPanelList (SubLayoutStagePanel objects).
class TutorialQuestSelectDialogController : public AbstractBaseManuDialogController,
                                            public OnClickStageButtonListener {
public:
    using Action = std::function<void()>;

    struct TutorialQuestInfo {
        std::string name;
        std::string description;
        std::optional<std::string> level;
        std::optional<std::string> floor;
        std::string getRewardItems;
    };

    static constexpr const char* TITLE = "チュートリアルクエスト";
    static constexpr engine::Color DESC_COLOR{1.0f, 0.894f, 0.667f, 1.0f};
    static constexpr int QUESTS_PER_PANEL = 4;
    static constexpr int DONE_OVER_IMAGE_ID = 99999;
    static constexpr int REWARD_COINS = 2;
    static constexpr const char* NO_EXPIRATION = "なし";
    static constexpr float FADE_SECONDS = 1.0f;
    // On the start button.
    static constexpr float START_X = 220.0f;
    static constexpr float START_Y = 319.0f;

    static const std::array<TutorialQuestInfo, 5>& Quests();
    // Where the hint points for quest 1 to 5.
    static engine::Vector2 PointOf(int questId);
    // The text lines shown for quest 1 to 5, in order.
    static std::vector<SubLayoutLabelAndSpec::Info> LinesOf(int questId);

    void Bind(engine::Binder& binder) override;
    void Start() override;
    void OnClickHelpButton() override {}
    void OnClickStageButton(const StageInfo& info) override;
    void OnClickStartButton();

    void SetAction(Action action) { mAction = std::move(action); }
    void ShowOnePoint(float x, float y);
    void DismissOnePoint() { mOnePointController.Dismiss(); }

    int GetSelectableId() const { return mSelectableId; }
    const TutorialHint& GetOnePoint() const { return mOnePointController; }
    engine::Button& GetStartButton() const { return *mPositiveButton; }
    const std::vector<SubLayoutStagePanel*>& GetQuestPanelList() const { return mQuestPanelList; }

private:
    TutorialHint mOnePointController;
    engine::Button* mPositiveButton = nullptr;
    SubLayoutLabelAndSpec* mTextPanel = nullptr;
    std::vector<SubLayoutStagePanel*> mQuestPanelList;
    std::optional<StageInfo> mSelectedStage;
    std::vector<TutorialQuestInfo> mTutorialQuestInfoList;
    int mSelectableId = -1;
    Action mAction;
    // The start button was used; a press during the fade is ignored.
    bool mIsStarted = false;
    float mPointX = 0.0f;
    float mPointY = 0.0f;
};
