/*
 * Fills the three parts of the level-up detail view from one item. Bind resolves the parts first;
 * InitLayout then prepares them and puts the fixed caption on the next-level part, and SetView
 * writes the values of the item shown. SetView leaves that caption alone, so InitLayout has to run
 * for it to appear.
 */
#include "menu/powerup/MainLayoutLevelUp.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Serialization.h"
#include "foundation/TextManager.h"
#include "menu/layouts/SubLayoutLabelAndSpec.h"
#include "menu/layouts/SubLayoutNeedMaterials.h"
#include "model/items/BaseData.h"
#include "model/items/NextLevelSpecInfo.h"

namespace {
const engine::detail::ComponentRegistrar<MainLayoutLevelUp> sRegistrar("MainLayoutLevelUp");
} // namespace

void MainLayoutLevelUp::Bind(engine::Binder& binder) {
    binder.Ref("mainSpecLayout", mMainSpecLayout);
    binder.Ref("nextLevelSpecLayout", mNextLevelSpecLayout);
    binder.Ref("needMaterialsLayout", mNeedMaterialsLayout);
}

void MainLayoutLevelUp::InitLayout() {
    if (mMainSpecLayout != nullptr) mMainSpecLayout->InitLayout();
    if (mNextLevelSpecLayout != nullptr) {
        mNextLevelSpecLayout->InitLayout();
        mNextLevelSpecLayout->SetLabel(TextManager::Get(TextManager::KEY::LABEL_SPEC_AFTER_POWERUP));
    }
    if (mNeedMaterialsLayout != nullptr) mNeedMaterialsLayout->InitLayout();
}

void MainLayoutLevelUp::SetView(BaseData& data) {
    if (mMainSpecLayout != nullptr) {
        mMainSpecLayout->SetLabel(data.ItemName());
        mMainSpecLayout->SetView(std::vector<std::string>{data.MainSpec(), data.SubSpec(), data.Option1(),
                                                          data.Option2(), data.Option3(), data.Option4()});
    }
    // Taken once and shared by both parts below, so they describe the same next step; it is
    // null-checked in each.
    const std::shared_ptr<NextLevelSpecInfo> next = data.NextInfo();
    if (mNextLevelSpecLayout != nullptr) {
        // Stays empty when there is no next step, so the part is still updated and does not keep
        // the previous item's line.
        std::vector<std::string> lines;
        if (next != nullptr && next->mData != nullptr) lines.push_back(next->mData->PowerUpSpec());
        mNextLevelSpecLayout->SetView(lines);
    }
    if (mNeedMaterialsLayout != nullptr) {
        // The list is passed by address while `next` is held here; without a list the part gets
        // null and an empty note.
        if (next != nullptr && next->GetNeedMaterialList().has_value())
            mNeedMaterialsLayout->SetView(&*next->GetNeedMaterialList(), next->mNote.value_or(std::string()));
        else
            mNeedMaterialsLayout->SetView(nullptr, std::string());
    }
}
