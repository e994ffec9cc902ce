#pragma once

#include <memory>
#include <string>

#include "menu/layouts/MenuDialogKind.h"

namespace engine {
class GameObject;
}
class BaseDataAdapter;
class RankUpDialogController;

// Shows the rank-up dialog from "Prefabs/RankUpDialog" for one kind of item; the adapter carries
// the kind's rank-up rule (set it with SetIGetInfoAboutPowerUp before Show).
class RankUpDialogBuilder {
public:
    void SetTitle(std::string title) { mTitle = std::move(title); }
    void SetKind(MenuDialogKind kind) { mTableViewKind = kind; }
    void SetDataAdapter(std::shared_ptr<BaseDataAdapter> adapter) { mDataAdapter = std::move(adapter); }

    RankUpDialogController& Show(engine::GameObject& parent) const;

private:
    std::string mTitle;
    MenuDialogKind mTableViewKind = MenuDialogKind::EQUIP;
    std::shared_ptr<BaseDataAdapter> mDataAdapter;
};
