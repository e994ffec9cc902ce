/*
 * Decides which of four bonuses to hand out by comparing the flags stored in the game row with
 * those passed in, then books them and lists the outcome. GetAndShow calls Grant first, which
 * parses the stored text, runs one helper per due bonus inside a transaction and writes the
 * updated flags last. The dialog is built only from the finished result, so pressing its button
 * has no influence on what was granted.
 */
#include "app/onboarding/SpecialItemsGetHelper.h"

#include <charconv>
#include <memory>
#include <utility>

#include "data/DbTransaction.h"
#include "data/MyDatabase.h"
#include "data/tables/master/EquipItemMasterTable.h"
#include "data/tables/master/MemberMasterTable.h"
#include "data/tables/player/EquipItemTransactionTable.h"
#include "data/tables/player/ExpandableItemTransactionTable.h"
#include "data/tables/player/GameTransactionTable.h"
#include "data/tables/player/LockFlgManager.h"
#include "data/tables/player/MemberTransactionTable.h"
#include "engine/core/GameError.h"
#include "foundation/AudioManager.h"
#include "foundation/Define.h"
#include "foundation/StringUtil.h"
#include "foundation/TextManager.h"
#include "ui/SimpleDialogBuilder.h"

namespace {

// Indexed by the same number as the INDEX_ constants and the flags, so the order must match. The
// later entries begin with two newlines to leave a blank line after the previous bonus; the first
// one opens the list and needs none.
constexpr std::array<const char*, SpecialItemsGetHelper::BONUS_NUM> HEADERS = {
    "★ベルトレ インストール特典\n　金ピカコイン10枚",
    "\n\n★ベルトレ ゲームクリア特典\n　装備アイテム「レベッカの宝石」",
    "\n\n★ベルトレ 隠しキャラ加入済み特典\n　SSメンバー「イライザちゃん」",
    "\n\n★ベルトレ おまけシナリオクリア特典\n　永続アイテム「自動売却システム」",
};
// The state texts begin with a newline because Grant appends them straight after a header.
constexpr const char* STATE_GRANTED_BEFORE = "\n　<color=#72FFB9>【入手済み】</color>";
constexpr const char* STATE_GRANTED_NOW = "\n　<color=#FFFF80>【入手しました！】</color>";
constexpr const char* STATE_NOT_DUE = "\n　<color=#FF9999>【未入手】</color>";
constexpr const char* NOTE_PAID_AS_COINS = "\n　→すでに持っているので\n　　金ピカコイン1300枚をお渡しします";

constexpr const char* MEMBER_OPTION_IDS = "269.260.106";
constexpr const char* MEMBER_OPTION_VALUES = "500.-2000.2000";
constexpr const char* NO_OPTIONS = "0.0.0";

// Adds to the count already in the record and then writes the record back; without Update the new
// count would not be handed to the table.
void AddStock(int itemId, int64_t num) {
    auto& stock = MyDatabase::Require<ExpandableItemTransactionTable>();
    std::shared_ptr<ExpandableItemTransactionData> record = stock.GetRecord(itemId);
    record->Add(num);
    stock.Update(*record);
}

void AddEquipItem() {
    auto master = MyDatabase::Require<EquipItemMasterTable>().SelectFromPrimaryKey(
        SpecialItemsGetHelper::EQUIP_ITEM_ID);
    // Throwing here leaves Grant before its Commit and before the flags are changed, so the bonus
    // is not marked as granted.
    if (!master)
        throw engine::GameError("SpecialItemsGetHelper: the bonus equipment is not in the master data");
    EquipItemTransactionData record;
    record.itemId = SpecialItemsGetHelper::EQUIP_ITEM_ID;
    record.masterData = *master;
    record.materialId = SpecialItemsGetHelper::EQUIP_MATERIAL_ID;
    record.optionIds = NO_OPTIONS;
    record.optionValues = NO_OPTIONS;
    LockFlgManager::LockItem(record.lockFlg);
    // A reward is never lost to a full list.
    MyDatabase::Require<EquipItemTransactionTable>().AddNewRecordNonLimit(record);
}

void AddMember() {
    auto master = MyDatabase::Require<MemberMasterTable>().SelectFromPrimaryKey(Define::DB_MEMBER_ID_ELIZA);
    if (!master) throw engine::GameError("SpecialItemsGetHelper: the bonus member is not in the master data");
    MemberTransactionData record;
    record.memberId = Define::DB_MEMBER_ID_ELIZA;
    record.masterData = *master;
    record.optionIds = MEMBER_OPTION_IDS;
    record.optionValues = MEMBER_OPTION_VALUES;
    // The new member is locked before it is added, as the equipment is, so the record goes into
    // the table with the lock already set.
    LockFlgManager::LockItem(record.lockFlg);
    MyDatabase::Require<MemberTransactionTable>().AddNewRecord(record);
}

// True when the auto-sell item was already owned and coins were given instead.
bool AddAutoSellOrCoins() {
    auto& stock = MyDatabase::Require<ExpandableItemTransactionTable>();
    // A record with a count of zero still means the item is not owned, so the count decides here
    // and not the record's existence.
    if (stock.GetRecord(Define::DB_EX_ITEM_ID_AUTO_SELL)->GetNum() <= 0) {
        AddStock(Define::DB_EX_ITEM_ID_AUTO_SELL, 1);
        return false;
    }
    AddStock(Define::DB_EX_ITEM_ID_GOLD_COIN, SpecialItemsGetHelper::AUTO_SELL_COIN_NUM);
    return true;
}

} // namespace

// Reads by position: a bad part becomes 0 but keeps its place, so "1.x.1.0" gives 1, 0, 1, 0 and
// later flags do not shift. Parts after the fourth are ignored.
SpecialItemsGetHelper::Flags SpecialItemsGetHelper::ParseStoredFlags(std::string_view stored) {
    Flags flags{};
    std::size_t start = 0;
    // With "1.0.1" the third part ends at 5, start becomes 6 and exceeds the size, so the loop
    // stops and the fourth flag keeps its initial 0.
    for (int i = 0; i < BONUS_NUM && start <= stored.size(); ++i) {
        std::size_t end = stored.find('.', start);
        if (end == std::string_view::npos) end = stored.size();
        const std::string_view part = stored.substr(start, end - start);
        int value = 0;
        const auto [ptr, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
        // Checking that parsing stopped at the end of the part rejects text such as "1a", which
        // from_chars alone would accept as 1.
        flags[i] = (ec == std::errc() && ptr == part.data() + part.size() && !part.empty()) ? value : 0;
        start = end + 1;
    }
    return flags;
}

SpecialItemsGetHelper::Result SpecialItemsGetHelper::Grant(const std::vector<int>& flgs) {
    GameTransactionTable& gameTable = MyDatabase::Require<GameTransactionTable>();
    GameTransactionData& game = gameTable.GetData();
    const Flags stored = ParseStoredFlags(game.veltraceFlgs);
    // Changes are collected in a copy, so the live row stays as it was until every grant has
    // succeeded.
    Flags after = stored;
    Result result;
    result.text = HEADERS[0];

    // Every grant and the flags that record them are written together or not at all, so a failed
    // write can neither lose a bonus nor hand it out twice.
    DbTransaction scope;
    for (int i = 0; i < BONUS_NUM; ++i) {
        if (i > 0) result.text += HEADERS[i];
        if (stored[i] == 1) {
            result.text += STATE_GRANTED_BEFORE;
            continue;
        }
        // Only an exact 1 counts as due. A list shorter than four is allowed: the missing places
        // are treated as not due.
        const bool due = i < static_cast<int>(flgs.size()) && flgs[i] == 1;
        if (!due) {
            result.text += STATE_NOT_DUE;
            continue;
        }
        switch (i) {
        case INDEX_INSTALL:
            AddStock(Define::DB_EX_ITEM_ID_GOLD_COIN, GOLD_COIN_NUM);
            break;
        case INDEX_GAME_CLEAR:
            AddEquipItem();
            break;
        case INDEX_HIDDEN_MEMBER:
            AddMember();
            break;
        // Only INDEX_BONUS_SCENARIO reaches this branch, because the loop ends at BONUS_NUM. The
        // coin note is added before the granted state and so appears above it.
        default:
            if (AddAutoSellOrCoins()) result.text += NOTE_PAID_AS_COINS;
            break;
        }
        result.text += STATE_GRANTED_NOW;
        after[i] = 1;
        result.granted = true;
    }
    // Nothing was added, so the flags are unchanged and the row needs no write.
    if (!result.granted) {
        scope.Commit();
        return result;
    }

    // The new text has to be in the live row before Update, which takes no argument. The old text
    // is kept for the case that the write fails.
    const std::string before = std::exchange(
        game.veltraceFlgs, StringUtil::ParseNumsArrayToString(std::vector<int>(after.begin(), after.end())));
    try {
        gameTable.Update();
        scope.Commit();
    } catch (...) {
        // Without this the row in memory would claim bonuses whose write failed, and a later Grant
        // would skip them as already granted.
        game.veltraceFlgs = before;
        throw;
    }
    return result;
}

void SpecialItemsGetHelper::GetAndShow(engine::GameObject& parent, const std::vector<int>& flgs,
                                       std::function<void()> clickEvent) {
    // If Grant throws, neither the sound nor the dialog follows.
    const Result result = Grant(flgs);
    if (result.granted) AudioManager::PlaySound(Define::SOUND_ANNOUNCE);
    SimpleDialogBuilder builder;
    builder.SetTitle(TextManager::Get(TextManager::KEY::LABEL_GET_SPECIAL_ITEMS));
    builder.SetMessage(TextManager::Get(TextManager::KEY::DESC_GET_SPECIAL_ITEMS) + result.text);
    builder.SetPositiveButton(TextManager::Get(TextManager::KEY::LABEL_OK), std::move(clickEvent));
    builder.SetSingleButton(true);
    builder.Show(parent);
}
