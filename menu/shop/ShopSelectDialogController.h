#pragma once

#include "ui/AbstractBaseManuDialogController.h"

namespace engine {
class Button;
}
class AbstractBaseCtr;

// The shop entry: one button that opens the coin shop.
// Template references: those of AbstractBaseManuDialogController, normalButton.
class ShopSelectDialogController : public AbstractBaseManuDialogController {
public:
    static constexpr int MIN_HEIGHT = 490;

    void Bind(engine::Binder& binder) override;
    void Start() override;
    int GetMinHeight() const override { return MIN_HEIGHT; }
    // The shop entry has no help.
    void OnClickHelpButton() override {}

    // Not owned; the scene controller whose header shows the coins.
    void SetMenuController(AbstractBaseCtr* ctr) { mCtr = ctr; }
    AbstractBaseCtr* GetMenuController() const { return mCtr; }

    virtual void OnClickNormalButton();

protected:
    engine::Button* mNormalButton = nullptr;

private:
    AbstractBaseCtr* mCtr = nullptr;
};
