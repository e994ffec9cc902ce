/*
 * Fills the talent view's two parts: the first with the talent's name and present spec, the second
 * with the spec of its next level. InitLayout sets the second part's caption and SetView does not
 * repeat it, so InitLayout comes first. Both parts take a one-line list on each SetView.
 */
#include "menu/powerup/MainLayoutLevelUpTalent.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Serialization.h"
#include "foundation/TextManager.h"
#include "menu/layouts/SubLayoutLabelAndSpec.h"
#include "model/items/BaseData.h"
#include "model/items/NextLevelSpecInfo.h"

namespace {
const engine::detail::ComponentRegistrar<MainLayoutLevelUpTalent> sRegistrar("MainLayoutLevelUpTalent");
} // namespace

void MainLayoutLevelUpTalent::Bind(engine::Binder& binder) {
    binder.Ref("subLayout1", mSubLayout1);
    binder.Ref("subLayout2", mSubLayout2);
}

void MainLayoutLevelUpTalent::InitLayout() {
    if (mSubLayout1 != nullptr) mSubLayout1->InitLayout();
    if (mSubLayout2 != nullptr) {
        mSubLayout2->InitLayout();
        mSubLayout2->SetLabel(TextManager::Get(TextManager::KEY::LABEL_SPEC_AFTER_POWERUP));
    }
}

void MainLayoutLevelUpTalent::SetView(BaseData& data) {
    if (mSubLayout1 != nullptr) {
        mSubLayout1->SetLabel(data.ItemName());
        mSubLayout1->SetView(std::vector<std::string>{data.MainSpec()});
    }
    if (mSubLayout2 != nullptr) {
        const std::shared_ptr<NextLevelSpecInfo> next = data.NextInfo();
        // The list has one entry even without a next level; the entry is then an empty string, so
        // the line count does not change between talents.
        mSubLayout2->SetView(std::vector<std::string>{
            next != nullptr && next->mData != nullptr ? next->mData->MainSpec() : std::string()});
    }
}
