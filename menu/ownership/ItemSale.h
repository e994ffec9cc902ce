#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "data/IdAndNumPair.h"

class BaseData;
struct SellableItem;

// The sell-all's choices, in the order of its radio buttons.
enum class AllSellChoice { EQUIP = 0, SKILL_CHIP = 1, MEMBER = 2, ALL = 3 };

// Selling owned equipment, skill chips and members for element materials (ids 101 to 106: fire,
// water, wind, earth, thunder, plant). A sale credits the materials and deletes the sold rows in
// one database transaction, so a failed write leaves both the items and the materials as they
// were, in the database and in the stock cache.
class ItemSale {
public:
    static constexpr int MATERIAL_NUM = 6;

    // One count per element material; totals stop at the stock's ceiling instead of wrapping.
    class Prices {
    public:
        void Add(int index, int64_t value);
        const std::array<int64_t, MATERIAL_NUM>& Get() const { return values; }
        bool IsEmpty() const;

        std::array<int64_t, MATERIAL_NUM> values{};
    };

    // Locked items and placed ones (worn equipment, slotted chips, party members) stay.
    static bool CanSell(const BaseData& item);
    // What selling the item from a menu pays.
    static Prices PriceOf(const BaseData& item);
    static Prices PriceOf(const SellableItem& item);
    // The price as the menus show it: element material 101 + i and its amount, for every
    // position i the item's base prices name.
    static std::vector<IdAndNumPair> PriceLines(const BaseData& item);

    // Credits the item's price, deletes it through its adapter and closes the gap in the ids.
    // Returns the credited amounts. Throws engine::ArgumentError for an item CanSell refuses or
    // one without an adapter; a failed write throws with nothing changed.
    static Prices Sell(BaseData& item);

    // What the sell-all of the choice would pay: the unlocked, unplaced rows of the chosen kinds.
    static Prices CalcGetMaterials(AllSellChoice choice);
    // Sells those rows and returns the credited amounts, computed inside the same transaction as
    // the deletion so that what is paid is exactly what is removed. A choice without rows writes
    // nothing at all.
    static Prices SellAll(AllSellChoice choice);
};
