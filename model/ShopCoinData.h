/*
 * Presents a coin shop row through the BaseData interface, so that shop entries can be handled
 * like owned items. Price, unit count and ids come straight from the row, while the name,
 * description and main spec are worked out outside the header. Growth, rarity, lock and option
 * getters answer 0 or an empty string, since a shop row carries none of these.
 */
#pragma once

#include "data/tables/ShopCoinMasterData.h"
#include "model/BaseData.h"

#include <string>

// One entry of the coin shop: num units of a stackable item for a price in gold coins.
class ShopCoinData : public BaseData {
public:
    ShopCoinData(BaseDataAdapter* adapter, ShopCoinMasterData data);

    using BaseData::Copy;
    // Gives nullptr instead of a copy, so callers must test the result.
    std::unique_ptr<BaseData> Copy(BaseDataAdapter*, int, int, int, int, int) const override { return nullptr; }
    void ResetItemId(int) override {}
    std::string GetBasePrices() const override { return std::to_string(mMasterData.price); }
    // The units one purchase gives, not the owned count.
    int64_t GetHaveNum() const override { return mMasterData.num; }
    int GetItemId() const override { return mMasterData.itemId; }
    // The id of the shop row, not of the item sold: GetItemId names the item. Code that looks up
    // the purchase and code that looks up the item need different ones.
    int GetMasterId() const override { return mMasterData.id; }
    int GetItemKind() const override { return 0; }
    int GetItemClass() const override { return 0; }
    int GetRareRank() const override { return 0; }
    int GetLevel() const override { return 0; }
    int GetLevelLimit() const override { return 0; }
    int GetGrade() const override { return 0; }
    int GetGradeValue() const override { return 0; }
    std::string GetItemName() const override;
    std::string GetDescription() const override;
    // The picture is that of the item sold, hence itemId and not the row's id.
    int GetIconId() const override { return mMasterData.itemId; }
    std::string GetInfo1() const override { return std::string(); }
    std::string GetInfo2() const override { return std::string(); }
    std::string GetInfo3() const override { return std::string(); }
    std::string GetInfo4() const override { return std::string(); }
    int GetLockFlg() const override { return 0; }
    std::string GetMainSpec() const override;
    std::string GetSubSpec() const override { return std::string(); }
    std::string GetPowerUpSpec() const override { return std::string(); }
    std::string GetOption1() const override { return std::string(); }
    std::string GetOption2() const override { return std::string(); }
    std::string GetOption3() const override { return std::string(); }
    std::string GetOption4() const override { return std::string(); }
    int GetSlotId() const override;

    const ShopCoinMasterData& GetMasterData() const { return mMasterData; }

private:
    // Held by value, so the entry does not depend on the lifetime of the table row it was made
    // from.
    ShopCoinMasterData mMasterData;
};
