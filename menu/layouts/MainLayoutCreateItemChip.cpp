/*
 * Fills the item-chip detail view from one BaseData: its current specs, the specs after the next
 * step and the materials that step needs. InitLayout puts the parts in their empty state and sets
 * the fixed heading of the second spec block, which SetView relies on and never writes. SetView
 * passes the chip and its next-level data through the same spec formatter, which also parses the
 * chip's use materials. Unbound parts are skipped.
 */
#include "menu/layouts/MainLayoutCreateItemChip.h"

#include <memory>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameError.h"
#include "engine/core/Serialization.h"
#include "foundation/Define.h"
#include "foundation/Log.h"
#include "foundation/StringUtil.h"
#include "foundation/TextManager.h"
#include "menu/layouts/SubLayoutItemChip.h"
#include "menu/layouts/SubLayoutNeedMaterials.h"
#include "model/items/BaseData.h"
#include "model/items/NextLevelSpecInfo.h"

ENGINE_REGISTER_COMPONENT(MainLayoutCreateItemChip);

void MainLayoutCreateItemChip::Bind(engine::Binder& binder) {
    Component::Bind(binder);
    binder.Ref("specLayout1", mSpecLayout1);
    binder.Ref("specLayout2", mSpecLayout2);
    binder.Ref("needMaterialsLayout", mNeedMaterialsLayout);
}

void MainLayoutCreateItemChip::InitLayout() {
    if (mSpecLayout1 != nullptr) {
        mSpecLayout1->SetLabel(std::string());
        mSpecLayout1->InitSpecText();
    }
    if (mSpecLayout2 != nullptr) {
        mSpecLayout2->InitSpecText();
        mSpecLayout2->SetLabel(TextManager::Get(TextManager::KEY::LABEL_SPEC_AFTER_POWERUP));
    }
    if (mNeedMaterialsLayout != nullptr) mNeedMaterialsLayout->InitLayout();
}

void MainLayoutCreateItemChip::SetView(BaseData& data) {
    Log::I("MainLayoutCreateItemChip#SetView");
    if (mSpecLayout1 != nullptr) {
        mSpecLayout1->SetLabel(data.ItemName());
        SetSpecLines(*mSpecLayout1, &data);
    }
    // Holding the shared pointer to the end of the method keeps the next-level data alive while
    // raw pointers to its chip and material list are passed on.
    const std::shared_ptr<NextLevelSpecInfo> next = data.NextInfo();
    if (mSpecLayout2 != nullptr) SetSpecLines(*mSpecLayout2, next != nullptr ? next->mData.get() : nullptr);
    if (mNeedMaterialsLayout != nullptr) {
        if (next != nullptr) {
            mNeedMaterialsLayout->SetView(next->mNeedMaterialList ? &*next->mNeedMaterialList : nullptr,
                                          next->mNote.value_or(std::string()));
        } else {
            // Without a next step the null list hides every material slot. The empty note leaves
            // the earlier note text in place, as only InitLayout clears it.
            mNeedMaterialsLayout->SetView(nullptr, std::string());
        }
    }
}

void MainLayoutCreateItemChip::SetSpecLines(SubLayoutItemChip& layout, const BaseData* chip) {
    if (chip == nullptr) {
        // Three empty strings are passed because SetSpecLayout writes only the lines it is given;
        // an empty list would leave the previous chip's text standing.
        layout.SetSpecLayout({std::string(), std::string(), std::string()}, {});
        return;
    }
    layout.SetSpecLayout(
        {chip->MainSpec(), TextManager::Get(TextManager::KEY::LABEL_NEED_MATERIALS2), chip->Option2()},
        ParseUseMaterials(chip->Option1()));
}

// For example "12:3.40:1" gives {12, 3} and {40, 1}, in that order. Empty text gives an empty
// list.
std::vector<IdAndNumPair> MainLayoutCreateItemChip::ParseUseMaterials(const std::string& text) {
    std::vector<IdAndNumPair> materials;
    std::string_view rest = text;
    while (!rest.empty()) {
        const std::size_t dot = rest.find(Define::CHAR_PERIOD);
        const std::string_view pair = rest.substr(0, dot);
        // The last pair has no period after it: substr then takes all that is left, and emptying
        // the rest ends the loop.
        rest = dot == std::string_view::npos ? std::string_view() : rest.substr(dot + 1);
        // Empty pieces are passed over, so a trailing or doubled period is accepted.
        if (pair.empty()) continue;
        std::vector<int64_t> numbers;
        try {
            numbers = StringUtil::ParseNumsArrayStringToLongList(pair, Define::CHAR_COLON);
        } catch (const std::exception&) {
            // A failed parse is reduced to an empty list so that it meets the count check below
            // and is reported as a GameError quoting the whole text.
            numbers.clear();
        }
        if (numbers.size() != 2)
            throw engine::GameError("item chip use materials: \"" + text +
                                    "\" is not a list of id:count pairs");
        materials.push_back(IdAndNumPair{static_cast<int>(numbers[0]), numbers[1]});
    }
    return materials;
}
