#pragma once

namespace engine {
class GameObject;
}
class AbstractBaseCtr;
class ShopSelectDialogController;

// Shows the shop entry from "Prefabs/ShopSelectDialog" (no title); of the controllers the template
// carries only the ordinary one is kept.
class ShopSelectDialogBuilder {
public:
    static constexpr const char* TEMPLATE = "Prefabs/ShopSelectDialog";
    // The guided variant the same template carries; it is never made by this builder.
    static constexpr const char* GUIDED_CONTROLLER = "TutorialShopSelectDialogController";
    static constexpr const char* CONTROLLER = "ShopSelectDialogController";

    // Not owned.
    void SetMenuController(AbstractBaseCtr* ctr) { mCtr = ctr; }

    ShopSelectDialogController& Show(engine::GameObject& parent) const;

private:
    AbstractBaseCtr* mCtr = nullptr;
};
