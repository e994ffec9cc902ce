#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "menu/layouts/MenuDialogKind.h"
#include "model/items/EmptyData.h"

namespace engine {
class Binder;
class Button;
class Text;
} // namespace engine
class MultiItemTableViewCell;

// One of the grade-up dialog's two item panels: a caption, the item as one list row, its spec
// lines, and the change (and auto) buttons.
// Template references: label, specTextList, autoButton, changeButton, itemCellController.
class GradeUpItemLayout : public engine::Component {
public:
    void Bind(engine::Binder& binder) override;
    void Start() override;

    void SetLabel(const std::string& text);
    // EQUIP, SKILL_CHIP or MEMBER; any other kind is ignored.
    void SetKind(MenuDialogKind kind);
    // A single panel has no auto button.
    void SetSingleButton(bool isSingle);
    void SetChangeButton(std::function<void()> action);
    void SetAutoButton(std::function<void()> action);
    void SetInteractable(bool enable);
    // Nothing until a kind is set.
    void SetData(const BaseData& data);
    void ShowEmpty() { SetData(mEmpty); }

private:
    engine::Text* mLabel = nullptr;
    std::vector<engine::Text*> mSpecTextList;
    engine::Button* mAutoButton = nullptr;
    engine::Button* mChangeButton = nullptr;
    MultiItemTableViewCell* mItemCellController = nullptr;
    MenuDialogKind mKind = MenuDialogKind::NOTHING;
    EmptyData mEmpty;
};
