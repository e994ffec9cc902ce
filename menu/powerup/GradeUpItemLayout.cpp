/*
 * Shows one item of the grade-up dialog as a list row plus a column of spec lines. SetData copies
 * the item's values into a MultiItemTableData for the cell and then writes the spec strings into
 * the text slots. mKind decides whether anything is drawn and which specs are chosen, so SetKind
 * has to come before the first item. Start blanks the slots and shows the empty item through the
 * same path.
 */
#include "menu/powerup/GradeUpItemLayout.h"

#include "data/tables/player/LockFlgManager.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Serialization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/TextManager.h"
#include "foundation/UiUtil.h"
#include "ui/MultiItemTableViewCell.h"

ENGINE_REGISTER_COMPONENT(GradeUpItemLayout);

void GradeUpItemLayout::Bind(engine::Binder& binder) {
    Component::Bind(binder);
    binder.Ref("label", mLabel);
    binder.RefList("specTextList", mSpecTextList);
    binder.Ref("autoButton", mAutoButton);
    binder.Ref("changeButton", mChangeButton);
    binder.Ref("itemCellController", mItemCellController);
}

void GradeUpItemLayout::Start() {
    for (engine::Text* text : mSpecTextList)
        text->SetText(std::string());
    ShowEmpty();
}

void GradeUpItemLayout::SetLabel(const std::string& text) {
    if (mLabel != nullptr) mLabel->SetText(text);
}

void GradeUpItemLayout::SetKind(MenuDialogKind kind) {
    // A refused kind leaves the earlier one in place, so mKind is NOTHING or one of these three.
    if (kind == MenuDialogKind::EQUIP || kind == MenuDialogKind::SKILL_CHIP || kind == MenuDialogKind::MEMBER)
        mKind = kind;
}

void GradeUpItemLayout::SetSingleButton(bool isSingle) {
    // Hides the button's whole object; the change button stays visible in both modes.
    if (mAutoButton != nullptr) mAutoButton->GetGameObject().SetActive(!isSingle);
}

void GradeUpItemLayout::SetChangeButton(std::function<void()> action) {
    UiUtil::SetButton(*mChangeButton, TextManager::Get(TextManager::KEY::LABEL_CHANGE), std::move(action));
}

void GradeUpItemLayout::SetAutoButton(std::function<void()> action) {
    if (mAutoButton != nullptr)
        UiUtil::SetButton(*mAutoButton, TextManager::Get(TextManager::KEY::LABEL_AUTO), std::move(action));
}

void GradeUpItemLayout::SetInteractable(bool enable) {
    if (mAutoButton != nullptr) mAutoButton->SetInteractable(enable);
    mChangeButton->SetInteractable(enable);
}

void GradeUpItemLayout::SetData(const BaseData& data) {
    // With no kind yet, the row and the spec lines keep their present content, also when Start
    // calls ShowEmpty.
    if (mKind == MenuDialogKind::NOTHING) return;
    MultiItemTableData row;
    row.mKind = mKind;
    row.mItemId = data.ItemId();
    row.mIconId = data.IconId();
    row.mRareRank = data.RareRank();
    row.mClsNum = data.ItemClass();
    row.mItemName = data.ItemName();
    row.mInfo1 = data.Info1();
    row.mInfo2 = data.Info2();
    row.mInfo3 = data.Info3();
    row.mInfo4 = data.Info4();
    row.mIsLock = LockFlgManager::IsLockItem(data.LockFlg());
    if (mItemCellController != nullptr) mItemCellController->UpdateContent(row);
    // A skill chip gives four lines with Option1 among them; the other kinds give five, leaving
    // out Option1 and going on to Option4.
    const std::vector<std::string> specs =
        mKind == MenuDialogKind::SKILL_CHIP
            ? std::vector<std::string>{data.MainSpec(), data.SubSpec(), data.Option1(), data.Option2()}
            : std::vector<std::string>{data.MainSpec(), data.SubSpec(), data.Option2(), data.Option3(),
                                       data.Option4()};
    // The shorter list ends the loop: four chip specs on five slots leave the fifth slot's text as
    // it was.
    for (std::size_t i = 0; i < specs.size() && i < mSpecTextList.size(); ++i)
        mSpecTextList[i]->SetText(specs[i]);
}
