/*
 * Shows a chip's heading, its spec lines and the materials a use costs. The material slots are
 * drawn by ShowMaterialSlots, shared with the need-materials layout.
 */
#include "menu/layouts/SubLayoutItemChip.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Serialization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menu/layouts/SubLayoutNeedMaterials.h"

ENGINE_REGISTER_COMPONENT(SubLayoutItemChip);

void SubLayoutItemChip::Bind(engine::Binder& binder) {
    Component::Bind(binder);
    binder.Ref("label", mLabel);
    binder.RefList("specList", mSpecList);
    binder.RefList("materialIconList", mMaterialIconList);
    binder.RefList("materialNumList", mMaterialNumList);
}

void SubLayoutItemChip::SetLabel(const std::string& text) {
    if (mLabel != nullptr) mLabel->SetText(text);
}

void SubLayoutItemChip::InitSpecText() {
    for (engine::Text* line : mSpecList)
        line->SetText(std::string());
    ShowMaterialSlots(mMaterialIconList, mMaterialNumList, nullptr);
}

// Lines beyond the given texts keep what they showed, so a caller must pass an empty string for
// each line it wants blank. Texts beyond the bound lines are ignored.
void SubLayoutItemChip::SetSpecLayout(const std::vector<std::string>& textList,
                                      const std::vector<IdAndNumPair>& materialList) {
    for (std::size_t i = 0; i < textList.size() && i < mSpecList.size(); ++i)
        mSpecList[i]->SetText(textList[i]);
    ShowMaterialSlots(mMaterialIconList, mMaterialNumList, &materialList);
}
