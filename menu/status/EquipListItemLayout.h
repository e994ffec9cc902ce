#pragma once

#include <vector>

#include "foundation/BaseBehaviour.h"

namespace engine {
class Binder;
class Image;
class Text;
} // namespace engine
class BaseData;

// One worn place of the equipment list: icon, rarity, name, four info texts and six spec lines.
// Template references: itemIcon, rareIcon, name, infoTextList (4), specTextList (6).
class EquipListItemLayout : public BaseBehaviour {
public:
    void Bind(engine::Binder& binder) override;
    // Nothing (or an item of id 0): an empty place, every text "---", no icon and no rarity.
    void SetView(const BaseData* data);

    engine::Image* GetItemIcon() const { return mItemIcon; }
    engine::Image* GetRareIcon() const { return mRareIcon; }
    engine::Text* GetName() const { return mName; }
    const std::vector<engine::Text*>& GetInfoTextList() const { return mInfoTextList; }
    const std::vector<engine::Text*>& GetSpecTextList() const { return mSpecTextList; }

private:
    engine::Image* mItemIcon = nullptr;
    engine::Image* mRareIcon = nullptr;
    engine::Text* mName = nullptr;
    std::vector<engine::Text*> mInfoTextList;
    std::vector<engine::Text*> mSpecTextList;
};
