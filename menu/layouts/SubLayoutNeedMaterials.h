#pragma once

#include <string>
#include <vector>

#include "data/IdAndNumPair.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Binder;
class Image;
class Text;
} // namespace engine

// What a power-up step costs: one slot (icon and count) per needed material and an optional note.
// Template references: label, materialIconList, materialNumList (one per icon), note (optional).
class SubLayoutNeedMaterials : public engine::Component {
public:
    static constexpr engine::Color ENOUGH_COLOR{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr engine::Color SHORT_COLOR{1.0f, 0.0f, 0.0f, 1.0f};

    void Bind(engine::Binder& binder) override;
    void Start() override;

    // Every slot hidden, the note emptied.
    void InitLayout();
    // Slot i shows pair i while the list has one, else it is hidden. An empty note keeps the
    // note shown before.
    void SetView(const std::vector<IdAndNumPair>* materialList, const std::string& note);
    // Count i white when flag i is set, red otherwise; counts without a flag keep their colour.
    void SetEnough(const std::vector<bool>& enoughFlgs);

    const std::vector<engine::Image*>& GetMaterialIconList() const { return mMaterialIconList; }
    const std::vector<engine::Text*>& GetMaterialNumList() const { return mMaterialNumList; }
    engine::Text* GetNote() const { return mNote; }
    // The note's text; empty when the layout has none.
    std::string GetNoteText() const;

private:
    void ShowSlot(std::size_t index, bool isShow);

    engine::Text* mLabel = nullptr;
    std::vector<engine::Image*> mMaterialIconList;
    std::vector<engine::Text*> mMaterialNumList;
    engine::Text* mNote = nullptr;
};

// Material slots shared by the need-material and item-chip layouts: slot i shows pair i (the
// stackable item's icon and the count) while there is one, and is hidden beyond.
void ShowMaterialSlots(const std::vector<engine::Image*>& icons, const std::vector<engine::Text*>& nums,
                       const std::vector<IdAndNumPair>* materials);
