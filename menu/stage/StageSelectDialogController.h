#pragma once

#include <optional>
#include <vector>

#include "data/tables/player/DungeonClearTransactionData.h"
#include "menu/stage/OnClickStageButtonListener.h"
#include "ui/AbstractBaseManuDialogController.h"

namespace engine {
class Button;
}
class SubLayoutLabelAndSpec;
class SubLayoutStagePanel;

// The released dungeons, six chunks a page, with the chosen one's description and the start of a
// stage battle in it. The start stays disabled until a dungeon is chosen while stamina is left.
// Template references: those of AbstractBaseManuDialogController, prevButton, nextButton,
// positiveButton, textPanel (SubLayoutLabelAndSpec), panelList (SubLayoutStagePanel objects).
class StageSelectDialogController : public AbstractBaseManuDialogController,
                                    public OnClickStageButtonListener {
public:
    using Chunks = std::vector<std::vector<StageInfo>>;

    static constexpr int PANELS_PER_PAGE = 6;

    void Bind(engine::Binder& binder) override;
    void Start() override;
    void OnClickHelpButton() override;
    void OnClickStageButton(const StageInfo& info) override;

    void SetStageInfoList(Chunks list);
    void SetViewPage(int page);
    // i is -1 (back) or +1 (on); a page outside 0..max does nothing.
    void OnClickPageButton(int i);
    void OnClickStartButton();

    int GetNowPage() const { return mNowPage; }
    int GetMaxPage() const { return mMaxPage; }
    const std::optional<DungeonClearTransactionData>& GetSelectedDungeonData() const {
        return mSelectedDungeonData;
    }

private:
    engine::Button* mPrevButton = nullptr;
    engine::Button* mNextButton = nullptr;
    engine::Button* mPositiveButton = nullptr;
    SubLayoutLabelAndSpec* mTextPanel = nullptr;
    std::vector<SubLayoutStagePanel*> mPanelList;
    Chunks mChunkList;
    std::optional<DungeonClearTransactionData> mSelectedDungeonData;
    int mNowPage = 0;
    int mMaxPage = -1;
};
