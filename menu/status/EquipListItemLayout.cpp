/*
 * Draws one item, or an empty place, into a row of icons and texts. SetView sets the visibility of
 * both icons on every path, so a row can be refilled in any order.
 */
#include "menu/status/EquipListItemLayout.h"

#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Serialization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/Define.h"
#include "foundation/ResourceManager.h"
#include "model/items/BaseData.h"

ENGINE_REGISTER_COMPONENT(EquipListItemLayout);

void EquipListItemLayout::Bind(engine::Binder& binder) {
    BaseBehaviour::Bind(binder);
    binder.Ref("itemIcon", mItemIcon);
    binder.Ref("rareIcon", mRareIcon);
    binder.Ref("name", mName);
    binder.RefList("infoTextList", mInfoTextList);
    binder.RefList("specTextList", mSpecTextList);
}

void EquipListItemLayout::SetView(const BaseData* data) {
    // Null is tested first, so ItemId is read only from a real item.
    if (data == nullptr || data->ItemId() == 0) {
        mItemIcon->GetGameObject().SetActive(false);
        // An empty place shows no rarity either: a badge left from a worn item would belong to nothing.
        mRareIcon->GetGameObject().SetActive(false);
        mName->SetText(Define::NOTHING);
        for (engine::Text* text : mInfoTextList)
            text->SetText(Define::NOTHING);
        for (engine::Text* text : mSpecTextList)
            text->SetText(Define::NOTHING);
        return;
    }
    mItemIcon->SetSprite(ResourceManager::GetEquipItemIcon(data->IconId()));
    // Needed after an empty place, which switched the icon object off.
    mItemIcon->GetGameObject().SetActive(true);
    // Rank 0 means no badge; the sprite is looked up only for other ranks.
    if (data->RareRank() != 0) {
        mRareIcon->SetSprite(ResourceManager::GetRareRankIcon(data->RareRank()));
        mRareIcon->GetGameObject().SetActive(true);
    } else {
        mRareIcon->GetGameObject().SetActive(false);
    }
    mName->SetText(data->ItemName());
    const std::string infos[] = {data->Info1(), data->Info2(), data->Info3(), data->Info4()};
    // Bounded by both sides: with three texts the fourth info is dropped, and with five the last
    // keeps its former text.
    for (std::size_t i = 0; i < mInfoTextList.size() && i < 4; ++i)
        mInfoTextList[i]->SetText(infos[i]);
    const std::string specs[] = {data->MainSpec(), data->SubSpec(), data->Option1(),
                                 data->Option2(),  data->Option3(), data->Option4()};
    // The order of specs fixes which text shows what: main, sub, then options 1 to 4.
    for (std::size_t i = 0; i < mSpecTextList.size() && i < 6; ++i)
        mSpecTextList[i]->SetText(specs[i]);
}
