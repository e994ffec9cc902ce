#pragma once

#include <vector>

#include "foundation/BaseBehaviour.h"
#include "menu/layouts/MenuDialogKind.h"

namespace engine {
class Binder;
class Button;
} // namespace engine
class TabButtonPanel;

// One optional row of tab buttons per item kind. A tap highlights its tab and, for a tab other
// than the current one, makes it current and calls OnClickTabButton, so tapping the current tab
// only re-highlights it.
// Template references (each optional): tabButtonPanelEquip, tabButtonPanelSkill,
// tabButtonPanelItemChip, tabButtonPanelMember, tabButtonPanelOtherItem and the button lists
// tabButtonListEquip, tabButtonListSkillChip, tabButtonListItemChip, tabButtonListMember,
// tabButtonListOtherItem.
class AbstractTabButtonLayout : public BaseBehaviour {
public:
    void Bind(engine::Binder& binder) override;
    void Start() override;

    // Shows the row of `kind` and hides the other rows; kinds without a row hide every row.
    virtual void SetKind(MenuDialogKind kind);
    virtual void OnClickTabButton(int index) = 0;

    int GetSelectedTabIndex() const { return mSelectedTabIndex; }
    // The tab button at `index` of the kind on show, or nullptr (the tutorial points at it).
    engine::Button* GetTabButton(int index);

protected:
    void _OnClickTabButton(int index);

    TabButtonPanel* mTabButtonPanelEquip = nullptr;
    TabButtonPanel* mTabButtonPanelSkill = nullptr;
    TabButtonPanel* mTabButtonPanelItemChip = nullptr;
    TabButtonPanel* mTabButtonPanelMember = nullptr;
    TabButtonPanel* mTabButtonPanelOtherItem = nullptr;
    std::vector<engine::Button*> mTabButtonListEquip;
    std::vector<engine::Button*> mTabButtonListSkillChip;
    std::vector<engine::Button*> mTabButtonListItemChip;
    std::vector<engine::Button*> mTabButtonListMember;
    std::vector<engine::Button*> mTabButtonListOtherItem;
    int mSelectedTabIndex = 0;

private:
    struct Row {
        MenuDialogKind kind;
        TabButtonPanel* panel;
        std::vector<engine::Button*>* buttons;
    };
    std::vector<Row> Rows();
};
