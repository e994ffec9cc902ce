/*
 * Drives up to five rows of tab buttons, one per item kind, from the single table that Rows
 * builds. Start wires the buttons of each row that has a panel, SetKind activates the matching
 * row, and GetTabButton searches the active one. All rows share one mSelectedTabIndex, and SetKind
 * leaves it unchanged.
 */
#include "menu/layouts/AbstractTabButtonLayout.h"

#include "engine/core/GameObject.h"
#include "engine/core/Serialization.h"
#include "engine/ui/Button.h"
#include "foundation/UiUtil.h"
#include "menu/layouts/TabButtonPanel.h"

void AbstractTabButtonLayout::Bind(engine::Binder& binder) {
    BaseBehaviour::Bind(binder);
    binder.Ref("tabButtonPanelEquip", mTabButtonPanelEquip);
    binder.Ref("tabButtonPanelSkill", mTabButtonPanelSkill);
    binder.Ref("tabButtonPanelItemChip", mTabButtonPanelItemChip);
    binder.Ref("tabButtonPanelMember", mTabButtonPanelMember);
    binder.Ref("tabButtonPanelOtherItem", mTabButtonPanelOtherItem);
    binder.RefList("tabButtonListEquip", mTabButtonListEquip);
    binder.RefList("tabButtonListSkillChip", mTabButtonListSkillChip);
    binder.RefList("tabButtonListItemChip", mTabButtonListItemChip);
    binder.RefList("tabButtonListMember", mTabButtonListMember);
    binder.RefList("tabButtonListOtherItem", mTabButtonListOtherItem);
}

// Built anew on each call from the current members. The button lists are pointed to, not copied,
// so a Row must not outlive this object. A new kind needs an entry here and its references in
// Bind.
std::vector<AbstractTabButtonLayout::Row> AbstractTabButtonLayout::Rows() {
    return {{MenuDialogKind::EQUIP, mTabButtonPanelEquip, &mTabButtonListEquip},
            {MenuDialogKind::SKILL_CHIP, mTabButtonPanelSkill, &mTabButtonListSkillChip},
            {MenuDialogKind::ITEM_CHIP, mTabButtonPanelItemChip, &mTabButtonListItemChip},
            {MenuDialogKind::MEMBER, mTabButtonPanelMember, &mTabButtonListMember},
            {MenuDialogKind::OTHER_ITEM, mTabButtonPanelOtherItem, &mTabButtonListOtherItem}};
}

void AbstractTabButtonLayout::Start() {
    for (const Row& row : Rows()) {
        // A row without a panel is skipped together with its buttons, so a button list bound
        // without its panel gets no handlers.
        if (row.panel == nullptr) continue;
        TabButtonPanel* panel = row.panel;
        // The first tab is highlighted to match the starting value 0 of mSelectedTabIndex.
        panel->SetHighlight(0);
        for (std::size_t i = 0; i < row.buttons->size(); ++i) {
            const int index = static_cast<int>(i);
            // Panel and index are captured by value because the temporary rows and the loop
            // variables are gone when a tap arrives.
            UiUtil::SetButton(*(*row.buttons)[i], [this, panel, index] {
                panel->SetHighlight(index);
                _OnClickTabButton(index);
            });
        }
    }
}

void AbstractTabButtonLayout::SetKind(MenuDialogKind kind) {
    for (const Row& row : Rows()) {
        if (row.panel != nullptr) row.panel->GetGameObject().SetActive(row.kind == kind);
    }
}

void AbstractTabButtonLayout::_OnClickTabButton(int index) {
    if (index == mSelectedTabIndex) return;
    // Stored before the callback, so OnClickTabButton already sees the new tab through
    // GetSelectedTabIndex. With tab 0 current, a tap on 2 stores 2 and reports it; a second tap on
    // 2 returns above.
    mSelectedTabIndex = index;
    OnClickTabButton(index);
}

engine::Button* AbstractTabButtonLayout::GetTabButton(int index) {
    for (const Row& row : Rows()) {
        if (row.panel == nullptr || !row.panel->GetGameObject().IsActiveSelf()) continue;
        // The bounds are tested before the cast to an unsigned index. Index 3 in a row of three
        // buttons, or a negative one, matches nothing here and the search moves on, ending in
        // nullptr if no other active row has it.
        if (index >= 0 && index < static_cast<int>(row.buttons->size()))
            return (*row.buttons)[static_cast<std::size_t>(index)];
    }
    return nullptr;
}
