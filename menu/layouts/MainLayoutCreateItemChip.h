#pragma once

#include <string>
#include <vector>

#include "data/IdAndNumPair.h"
#include "engine/core/Component.h"
#include "menu/layouts/IViewLayoutController.h"

namespace engine {
class Binder;
}
class SubLayoutItemChip;
class SubLayoutNeedMaterials;

// The item-chip dialog's detail view: the chip as it is, the chip after the step and what the
// step costs. Each part is optional.
// Template references: specLayout1, specLayout2 (SubLayoutItemChip), needMaterialsLayout.
class MainLayoutCreateItemChip : public engine::Component, public IViewLayoutController {
public:
    void Bind(engine::Binder& binder) override;

    void InitLayout() override;
    void SetView(BaseData& data) override;

    // A chip's use materials, "id:count" pairs joined by '.'; anything else is a fault of the
    // master data and throws GameError.
    static std::vector<IdAndNumPair> ParseUseMaterials(const std::string& text);

private:
    static void SetSpecLines(SubLayoutItemChip& layout, const BaseData* chip);

    SubLayoutItemChip* mSpecLayout1 = nullptr;
    SubLayoutItemChip* mSpecLayout2 = nullptr;
    SubLayoutNeedMaterials* mNeedMaterialsLayout = nullptr;
};
