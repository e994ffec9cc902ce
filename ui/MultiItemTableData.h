#pragma once

#include <cstdint>
#include <functional>
#include <string>

// The kinds of thing an item row shows (the menus' dialog kinds have the same values).
enum class MultiItemKind {
    NOTHING = -1,
    EQUIP = 0,
    SKILL_CHIP = 1,
    ITEM_CHIP = 2,
    MEMBER = 3,
    OTHER_ITEM = 4,
    TALENT = 5,
    COIN_SHOP = 6,
};

// A row of the item list and of the item grid: one owned or offered thing. An id of 0 or less
// is a row without a thing.
struct MultiItemTableData {
    MultiItemKind mKind = MultiItemKind::NOTHING;
    bool mHighlight = false;
    int mItemId = 0;
    int mIconId = 0;
    int64_t mHaveNum = 0;
    int mRareRank = 0;
    int mClsNum = 0;
    std::string mItemName;
    std::string mInfo1;
    std::string mInfo2;
    std::string mInfo3;
    std::string mInfo4;
    bool mIsLock = false;
    // A thing on offer that the player does not own yet (a chip to create): it shows its picture
    // but no owned count and no info icons, and its first info text has the whole info line.
    bool mIsOffer = false;
    std::function<void()> mClickEvent;
};
