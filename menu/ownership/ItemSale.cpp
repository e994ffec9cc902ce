/*
 * Prices items in six element materials and sells them, either one item through its adapter or the
 * sellable rows of the chosen kinds. A sale works out its price while the rows still exist,
 * credits the cached stock records, deletes the rows and commits last. A rollback undoes only the
 * database, so a CreditRecords object declared ahead of the transaction remembers the old cache
 * values, and the catch blocks put them back before rethrowing.
 */
#include "menu/ownership/ItemSale.h"

#include "data/DbTransaction.h"
#include "data/MyDatabase.h"
#include "data/tables/player/EquipItemTransactionTable.h"
#include "data/tables/player/ExpandableItemTransactionTable.h"
#include "data/tables/player/FooterMaterialHolder.h"
#include "data/tables/player/LockFlgManager.h"
#include "data/tables/player/MemberTransactionTable.h"
#include "data/tables/player/SellableItem.h"
#include "data/tables/player/SkillChipTransactionTable.h"
#include "engine/core/GameError.h"
#include "foundation/Define.h"
#include "foundation/StringUtil.h"
#include "model/growth/SellPrice.h"
#include "model/items/BaseData.h"
#include "model/items/BaseDataAdapter.h"

#include <memory>
#include <string>
#include <vector>

namespace {

// The position in the parsed list is the material's index, and entries past the sixth are ignored.
// Counts of 0, 20 and 5 leave index 0 at zero and price indexes 1 and 2 from 20 and 5.
ItemSale::Prices PriceFromBase(const std::string& basePrices, int rank, int level, int levelLimit,
                               int gradeValue) {
    ItemSale::Prices prices;
    const std::vector<int> counts = StringUtil::ParseNumsArrayStringToIntList(basePrices);
    for (std::size_t i = 0; i < counts.size() && i < ItemSale::MATERIAL_NUM; ++i) {
        if (counts[i] > 0) {
            prices.Add(static_cast<int>(i),
                       SellPrice::Get(counts[i], rank, level, levelLimit, gradeValue, 1));
        }
    }
    return prices;
}

// The stock records a sale changed, to be put back when its transaction does not commit: the
// cache outlives a rollback, and the footers heard the new counts already.
class CreditRecords {
public:
    // Writes the saved count and update flag straight into the record and repeats the old count to
    // the footer. Entries are restored oldest first, so one object should see a single Credit:
    // after two, a material would end at the count between them.
    void Restore() {
        for (const Saved& saved : mSaved) {
            saved.record->num = saved.num;
            saved.record->isUpdate = saved.isUpdate;
            FooterMaterialHolder::SetFooterMaterial(saved.record->itemId, saved.num);
        }
        mSaved.clear();
    }

    void Credit(const ItemSale::Prices& prices) {
        ExpandableItemTransactionTable& stock = MyDatabase::Require<ExpandableItemTransactionTable>();
        for (int i = 0; i < ItemSale::MATERIAL_NUM; ++i) {
            const int64_t value = prices.Get()[static_cast<std::size_t>(i)];
            if (value <= 0) {
                continue;
            }
            // The material ids are consecutive, so index 2 is id 101 + 2 = 103.
            std::shared_ptr<ExpandableItemTransactionData> record =
                stock.GetRecord(Define::DB_EX_ITEM_ID_FIRE + i);
            // Saved before the record is touched, so a throw from Add or Update still finds the
            // old values in the list.
            mSaved.push_back({record, record->num, record->isUpdate});
            record->Add(value);
            stock.Update(*record);
        }
    }

private:
    struct Saved {
        std::shared_ptr<ExpandableItemTransactionData> record;
        int64_t num;
        bool isUpdate;
    };
    std::vector<Saved> mSaved;
};

bool Includes(AllSellChoice choice, AllSellChoice kind) {
    return choice == kind || choice == AllSellChoice::ALL;
}

// The flag is raised by a row being there, not by what it pays: rows priced at zero still count as
// something to sell. Sums go through Prices::Add and so keep to its ceiling.
template <class Table>
void AddPrices(ItemSale::Prices& total, Table& table, bool& any) {
    for (const SellableItem& item : table.SelectPricesUnlockItems()) {
        any = true;
        const ItemSale::Prices one = ItemSale::PriceOf(item);
        for (int i = 0; i < ItemSale::MATERIAL_NUM; ++i) {
            total.Add(i, one.Get()[static_cast<std::size_t>(i)]);
        }
    }
}

// Resets the flag itself, so callers need not. The kinds tested here must stay the same as those
// SellAll deletes, or a kind would be paid for and kept, or removed unpaid.
ItemSale::Prices Totals(AllSellChoice choice, bool& any) {
    ItemSale::Prices total;
    any = false;
    if (Includes(choice, AllSellChoice::EQUIP)) {
        AddPrices(total, MyDatabase::Require<EquipItemTransactionTable>(), any);
    }
    if (Includes(choice, AllSellChoice::SKILL_CHIP)) {
        AddPrices(total, MyDatabase::Require<SkillChipTransactionTable>(), any);
    }
    if (Includes(choice, AllSellChoice::MEMBER)) {
        AddPrices(total, MyDatabase::Require<MemberTransactionTable>(), any);
    }
    return total;
}

// The rows removed here have to be the ones SelectPricesUnlockItems listed for the price. The ids
// are reset second, once the sold rows are gone.
template <class Table>
void DeleteSellable(Table& table) {
    table.DeleteAllUnlockItems();
    table.ResetAllIds();
}

} // namespace

// The index is checked before the value, so a bad index throws even when there is nothing to add.
// Zero and negative values are ignored, which means a total can never go down.
void ItemSale::Prices::Add(int index, int64_t value) {
    if (index < 0 || index >= MATERIAL_NUM) {
        throw engine::ArgumentError("ItemSale: no element material " + std::to_string(index));
    }
    if (value <= 0) {
        return;
    }
    int64_t& total = values[static_cast<std::size_t>(index)];
    // Comparing with the room left avoids adding first and overflowing. Were the ceiling 100 and
    // the total 95, adding 10 would exceed the 5 left and give 100.
    total = value > Define::MAX_ITEM_NUM - total ? Define::MAX_ITEM_NUM : total + value;
}

bool ItemSale::Prices::IsEmpty() const {
    for (int64_t value : values) {
        if (value != 0) {
            return false;
        }
    }
    return true;
}

bool ItemSale::CanSell(const BaseData& item) {
    return !LockFlgManager::IsLockItem(item.LockFlg()) && item.SlotId() == Define::NO_SLOT;
}

ItemSale::Prices ItemSale::PriceOf(const BaseData& item) {
    return PriceFromBase(item.BasePrices(), item.RareRank(), item.Level(), item.LevelLimit(),
                         item.GradeValue());
}

ItemSale::Prices ItemSale::PriceOf(const SellableItem& item) {
    return PriceFromBase(item.basePrices, item.rank, item.level, item.levelLimit, item.gradeValue);
}

// Uses the same price formula as PriceOf, but the amounts go straight into the lines without the
// ceiling of Prices. Counts of 0 and 20 give a single line, for id 102.
std::vector<IdAndNumPair> ItemSale::PriceLines(const BaseData& item) {
    std::vector<IdAndNumPair> lines;
    const std::vector<int> counts = StringUtil::ParseNumsArrayStringToIntList(item.BasePrices());
    for (std::size_t i = 0; i < counts.size() && i < MATERIAL_NUM; ++i) {
        if (counts[i] > 0) {
            lines.emplace_back(Define::DB_EX_ITEM_ID_FIRE + static_cast<int>(i),
                               SellPrice::Get(counts[i], item.RareRank(), item.Level(), item.LevelLimit(),
                                              item.GradeValue(), 1));
        }
    }
    return lines;
}

// Both refusals come before the transaction opens, so they have nothing to undo.
ItemSale::Prices ItemSale::Sell(BaseData& item) {
    if (!CanSell(item)) {
        throw engine::ArgumentError("ItemSale: item " + std::to_string(item.ItemId()) +
                                    " is locked or placed");
    }
    BaseDataAdapter* adapter = item.GetAdapter();
    if (adapter == nullptr) {
        throw engine::ArgumentError("ItemSale: item " + std::to_string(item.ItemId()) + " has no adapter");
    }
    const Prices prices = PriceOf(item);
    // Must live outside the try block: the transaction is destroyed on the way to the catch, and
    // this object has to be there still to restore the cache.
    CreditRecords credit;
    try {
        DbTransaction scope;
        credit.Credit(prices);
        adapter->DeleteItem(item, 0);
        scope.Commit();
    } catch (...) {
        credit.Restore();
        throw;
    }
    return prices;
}

// A preview that writes nothing. SellAll does not take this result but totals the rows again.
ItemSale::Prices ItemSale::CalcGetMaterials(AllSellChoice choice) {
    bool any = false;
    return Totals(choice, any);
}

ItemSale::Prices ItemSale::SellAll(AllSellChoice choice) {
    CreditRecords credit;
    try {
        DbTransaction scope;
        bool any = false;
        const Prices prices = Totals(choice, any);
        // Tested on the rows rather than on prices.IsEmpty(), so that rows worth nothing are still
        // deleted below.
        if (!any) {
            scope.Commit();
            return prices;
        }
        credit.Credit(prices);
        if (Includes(choice, AllSellChoice::EQUIP)) {
            DeleteSellable(MyDatabase::Require<EquipItemTransactionTable>());
        }
        if (Includes(choice, AllSellChoice::SKILL_CHIP)) {
            DeleteSellable(MyDatabase::Require<SkillChipTransactionTable>());
        }
        if (Includes(choice, AllSellChoice::MEMBER)) {
            DeleteSellable(MyDatabase::Require<MemberTransactionTable>());
        }
        scope.Commit();
        return prices;
    } catch (...) {
        credit.Restore();
        throw;
    }
}
