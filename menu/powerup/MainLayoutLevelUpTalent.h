#pragma once

#include "engine/core/Component.h"
#include "menu/layouts/IViewLayoutController.h"

class SubLayoutLabelAndSpec;

// Detail view of the talent dialog: the talent now and after its next level. Each part may be
// absent.
// Template references: subLayout1, subLayout2 (SubLayoutLabelAndSpec).
class MainLayoutLevelUpTalent : public engine::Component, public IViewLayoutController {
public:
    void Bind(engine::Binder& binder) override;

    void InitLayout() override;
    void SetView(BaseData& data) override;

private:
    SubLayoutLabelAndSpec* mSubLayout1 = nullptr;
    SubLayoutLabelAndSpec* mSubLayout2 = nullptr;
};
