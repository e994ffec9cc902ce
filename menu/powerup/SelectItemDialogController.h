#pragma once

#include <cstdint>

#include "foundation/ListenerHandle.h"
#include "menu/layouts/AbstractPowerUpMenuDialogController.h"
#include "menu/powerup/OnSelectedItemListener.h"

namespace engine {
class Button;
}

// Picks one item of a tabbed list for the grade-up dialog: the select button reports the shown
// item, the close button reports a cancel. Locked items can be picked.
// Template references: those of AbstractPowerUpMenuDialogController, positiveButton.
class SelectItemDialogController : public AbstractPowerUpMenuDialogController {
public:
    void Bind(engine::Binder& binder) override;
    void Start() override;

    void OnClickHelpButton() override {}
    void OnSetView(BaseData& data) override;
    void OnInitAllView() override;
    int64_t GetNeedItemNum() override { return 0; }
    void OnCloseDialog() override;

    void SetListener(ListenerHandle<OnSelectedItemListener> listener) { mListener = std::move(listener); }
    void OnClickSelectButton();

protected:
    engine::Button* mPositiveButton = nullptr;

private:
    ListenerHandle<OnSelectedItemListener> mListener;
};
