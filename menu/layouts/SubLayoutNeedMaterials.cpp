/*
 * Draws the material slots of a power-up step with an optional note, and offers the slot drawing
 * as a free function to the item-chip layout. SetView fills the slots and InitLayout hides them
 * and clears the note. SetEnough only recolours the counts, independently of which slots are
 * shown.
 */
#include "menu/layouts/SubLayoutNeedMaterials.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Serialization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/ResourceManager.h"
#include "foundation/TextManager.h"

ENGINE_REGISTER_COMPONENT(SubLayoutNeedMaterials);

// A null list hides every slot. With four icons and two pairs, slots 0 and 1 are shown and slots 2
// and 3 hidden; pairs beyond the last icon are not drawn.
void ShowMaterialSlots(const std::vector<engine::Image*>& icons, const std::vector<engine::Text*>& nums,
                       const std::vector<IdAndNumPair>* materials) {
    for (std::size_t i = 0; i < icons.size(); ++i) {
        const bool isShow = materials != nullptr && i < materials->size();
        icons[i]->GetGameObject().SetActive(isShow);
        // The count list may be shorter than the icon list; such a slot shows its icon alone.
        engine::Text* num = i < nums.size() ? nums[i] : nullptr;
        if (num != nullptr) num->GetGameObject().SetActive(isShow);
        // A hidden slot keeps its old sprite and count, which are overwritten before it can be
        // seen again through this function.
        if (!isShow) continue;
        const IdAndNumPair& pair = (*materials)[i];
        icons[i]->SetSprite(ResourceManager::GetOtherItemIcon(pair.mId));
        if (num != nullptr) num->SetText(std::to_string(pair.mNum));
    }
}

void SubLayoutNeedMaterials::Bind(engine::Binder& binder) {
    Component::Bind(binder);
    binder.Ref("label", mLabel);
    binder.RefList("materialIconList", mMaterialIconList);
    binder.RefList("materialNumList", mMaterialNumList);
    binder.Ref("note", mNote);
}

void SubLayoutNeedMaterials::Start() {
    if (mLabel != nullptr) mLabel->SetText(TextManager::Get(TextManager::KEY::LABEL_NEED_MATERIALS));
}

void SubLayoutNeedMaterials::InitLayout() {
    ShowMaterialSlots(mMaterialIconList, mMaterialNumList, nullptr);
    if (mNote != nullptr) mNote->SetText(std::string());
}

void SubLayoutNeedMaterials::SetView(const std::vector<IdAndNumPair>* materialList, const std::string& note) {
    ShowMaterialSlots(mMaterialIconList, mMaterialNumList, materialList);
    if (mNote != nullptr && !note.empty()) mNote->SetText(note);
}

// Flags are matched to counts by slot position, so they must be in the order of the material list
// given to SetView.
void SubLayoutNeedMaterials::SetEnough(const std::vector<bool>& enoughFlgs) {
    for (std::size_t i = 0; i < enoughFlgs.size() && i < mMaterialNumList.size(); ++i) {
        const engine::Color color = enoughFlgs[i] ? ENOUGH_COLOR : SHORT_COLOR;
        engine::Text& num = *mMaterialNumList[i];
        // Repeating the call with the same flags sets no colour again.
        if (num.GetColor() != color) num.SetColor(color);
    }
}

std::string SubLayoutNeedMaterials::GetNoteText() const {
    return mNote != nullptr ? mNote->GetText() : std::string();
}
