#pragma once

#include <string>

namespace engine {
class GameObject;
}
class AbstractBaseCtr;
class ShopCoinDialogController;

// Shows the coin shop from "Prefabs/ShopCoinDialog" over the coin-shop entries; of the controllers
// the template carries only the ordinary one is kept.
class ShopCoinDialogBuilder {
public:
    static constexpr const char* TEMPLATE = "Prefabs/ShopCoinDialog";
    // The guided variant the same template carries; it is never made by this builder.
    static constexpr const char* GUIDED_CONTROLLER = "TutorialShopCoinDialogController";
    static constexpr const char* CONTROLLER = "ShopCoinDialogController";

    void SetTitle(std::string title) { mTitle = std::move(title); }
    // Not owned; its header's coin count follows the purchases.
    void SetMenuController(AbstractBaseCtr* ctr) { mCtr = ctr; }

    ShopCoinDialogController& Show(engine::GameObject& parent) const;

private:
    std::string mTitle;
    AbstractBaseCtr* mCtr = nullptr;
};
