/*
 * Shows the chances of the chosen special item, the captions of the three choices and the owned
 * counts. Start fills the fixed captions and prepares the radio group; the percents and counts
 * come later from the setters. Text lists shorter than the data are filled as far as they go.
 */
#include "menu/powerup/GradeUpPercentInfoLayout.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Serialization.h"
#include "engine/ui/Text.h"
#include "foundation/Define.h"
#include "foundation/TextManager.h"

ENGINE_REGISTER_COMPONENT(GradeUpPercentInfoLayout);

void GradeUpPercentInfoLayout::Bind(engine::Binder& binder) {
    Component::Bind(binder);
    binder.Ref("label", mLabel);
    binder.RefList("percentTextList", mPercentTextList);
    binder.RefList("selectUseItemLableList", mSelectUseItemLableList);
    binder.RefList("itemNumList", mItemNumList);
    binder.Ref("radioGroupController", mRadioGroupController);
}

void GradeUpPercentInfoLayout::Start() {
    if (mLabel != nullptr) mLabel->SetText(TextManager::Get(TextManager::KEY::LABEL_GRADEUP_TITLE_3));
    const TextManager::KEY keys[] = {TextManager::KEY::LABEL_GRADEUP_SELECT_1,
                                     TextManager::KEY::LABEL_GRADEUP_SELECT_2,
                                     TextManager::KEY::LABEL_GRADEUP_SELECT_3};
    for (std::size_t i = 0; i < mSelectUseItemLableList.size() && i < std::size(keys); ++i)
        mSelectUseItemLableList[i]->SetText(TextManager::Get(keys[i]));
    if (mRadioGroupController != nullptr) {
        // The first choice is set before the listener is handed over. The handle is passed on just
        // here, so a SetListener call after Start changes mListener but not the radio group.
        mRadioGroupController->SetSelectIndex(0);
        mRadioGroupController->SetListener(mListener);
    }
}

void GradeUpPercentInfoLayout::SetPercentTexts(const std::array<int, 5>& row) {
    // The row {5, 10, 15, 20, 50} puts 5 in the first slot and 50 in the fifth, each followed by
    // Define::PERCENT.
    for (std::size_t i = 0; i < mPercentTextList.size() && i < row.size(); ++i)
        mPercentTextList[i]->SetText(std::to_string(row[i]) + Define::PERCENT);
}

void GradeUpPercentInfoLayout::SetSpecialItemNum1(const std::string& text) {
    if (!mItemNumList.empty()) mItemNumList[0]->SetText(text);
}

void GradeUpPercentInfoLayout::SetSpecialItemNum2(const std::string& text) {
    if (mItemNumList.size() > 1) mItemNumList[1]->SetText(text);
}
