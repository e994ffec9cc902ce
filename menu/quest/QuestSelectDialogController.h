#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/ads/VideoAdEventListener.h"
#include "data/tables/player/QuestTransactionData.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "foundation/TextManager.h"
#include "menu/stage/OnClickStageButtonListener.h"
#include "ui/AbstractBaseManuDialogController.h"

namespace engine {
class Button;
class GameObject;
} // namespace engine
class NoButtonDialogController;
class SubLayoutLabelAndSpec;
class SubLayoutStagePanel;

// The stored quests and three special entries: the materials dungeon (a free run a day, three
// more each behind a rewarded ad unless the unlimited-stamina item is owned), reincarnation and
// the picture gallery. Starting a quest uses it up before the battle begins, whatever its outcome.
// Template references: those of AbstractBaseManuDialogController, optionButton, positiveButton,
// textPanel, noItem, tips, normalQuestPanelList, specialQuestPanelList.
class QuestSelectDialogController : public AbstractBaseManuDialogController,
                                    public OnClickStageButtonListener,
                                    public VideoAdEventListener {
public:
    using Chunks = std::vector<std::vector<StageInfo>>;

    // Positions of the daily counters in GameTransactionData::questLimitedFlgs.
    static constexpr int INDEX_LIMITED_QUEST_SOZAI = 0;
    static constexpr int INDEX_LIMITED_QUEST_TENSEI = 1;
    static constexpr int INDEX_LIMITED_QUEST_DOUBLE_GET = 2;
    static constexpr int MAX_SOZAI_RUNS = 4;
    static constexpr int MAX_REINCARNATIONS = 3;

    // Ids of the special entries; their pictures are SPECIAL_IMAGE_BASE + id.
    static constexpr int SPECIAL_SOZAI_DUNGEON = 1;
    static constexpr int SPECIAL_REINCARNATION = 2;
    static constexpr int SPECIAL_PICTURE_GALLERY = 3;
    static constexpr int SPECIAL_IMAGE_BASE = 5000;

    static constexpr const char* TALK_REINCARNATION = "reincarnation";
    static constexpr float TALK_DELAY_SECONDS = 0.5f;
    static constexpr const char* EXPIRY_FORMAT = "MM月dd日 HH時mm分";
    static constexpr engine::Color DESC_COLOR{1.0f, 0.894f, 0.667f, 1.0f};

    // Hears the special panel for its dialog.
    class SpecialQuestHandler : public OnClickStageButtonListener {
    public:
        explicit SpecialQuestHandler(QuestSelectDialogController& parent) : mParent(parent) {}
        void OnClickStageButton(const StageInfo& info) override;

    private:
        QuestSelectDialogController& mParent;
    };

    QuestSelectDialogController() : mQuestHandler(*this) {}

    void Bind(engine::Binder& binder) override;
    void Start() override;
    void OnClickHelpButton() override;
    void OnClickStageButton(const StageInfo& info) override;
    void OnFailedToLoad(std::string reason) override;
    void OnAdRewarded(int kind, double amount) override;
    void OnAdClosed() override;

    void SetQuestInfoList(Chunks normal, Chunks special);
    void OnClickStartButton();
    void OnClickOptionButton();
    void ShowNoButtonDialog();
    void DismissNoButtonDialog();
    // The reset and grants of a reincarnation, in one transaction.
    void DoReincarnation(int addCoinNum, int addElementNum);

    const std::optional<QuestTransactionData>& GetSelectedQuestData() const { return mSelectedQuestData; }
    bool IsBattle() const { return mIsBattle; }
    bool IsWaitingAd() const { return mIsWaitingAd; }

private:
    void OnClickSpecialStageButton(const StageInfo& info);
    void ShowSozaiDungeon();
    void ShowReincarnationConfirm();
    void ShowMessage(TextManager::KEY title, const std::string& message);
    // Counts today's materials-dungeon run and stores it.
    void CountSozaiRun();
    void HandOverToBattle(const QuestTransactionData& copy);
    static std::optional<QuestTransactionData> SozaiDungeonQuest();

    engine::Button* mOptionButton = nullptr;
    engine::Button* mPositiveButton = nullptr;
    SubLayoutLabelAndSpec* mTextPanel = nullptr;
    engine::GameObject* mNoItem = nullptr;
    engine::GameObject* mTips = nullptr;
    std::vector<SubLayoutStagePanel*> mNormalQuestPanelList;
    std::vector<SubLayoutStagePanel*> mSpecialQuestPanelList;
    Chunks mNowmalQuestChunkList;
    Chunks mSpecialQuestChunkList;
    StageInfo mSelectedStage;
    SpecialQuestHandler mQuestHandler;
    engine::Ref<NoButtonDialogController> mNoButtonDialog;
    bool mIsBattle = false;
    // A rewarded ad was asked for and has not reported yet; events without one are ignored.
    bool mIsWaitingAd = false;
    std::optional<QuestTransactionData> mSelectedQuestData;
};
