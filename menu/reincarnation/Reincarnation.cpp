/*
 * Computes what a reincarnation pays and carries out the reset behind it. ComputeGrant turns the
 * player's total experience into coins and elements, and DoReincarnation applies such a grant
 * while it resets dungeons, growth, NPCs, talents and quests. The database is covered by one
 * transaction, but the records cached in memory are not, so CachedRecords saves them before they
 * change and restores them on failure. RunAsPendingAction wraps this for the loading scene and
 * turns an exception into a log entry and a notice.
 */
#include "menu/reincarnation/Reincarnation.h"

#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "data/DbTransaction.h"
#include "data/MyDatabase.h"
#include "data/tables/master/EquipItemMasterTable.h"
#include "data/tables/player/DungeonClearTransactionTable.h"
#include "data/tables/player/EquipItemTransactionTable.h"
#include "data/tables/player/ExpandableItemTransactionTable.h"
#include "data/tables/player/FooterMaterialHolder.h"
#include "data/tables/player/GameTransactionTable.h"
#include "data/tables/player/NpcTransactionTable.h"
#include "data/tables/player/PassiveSkillTransactionTable.h"
#include "data/tables/player/QuestClearTransactionTable.h"
#include "data/tables/player/QuestTransactionTable.h"
#include "engine/core/GameError.h"
#include "foundation/Decimal.h"
#include "foundation/Define.h"
#include "foundation/Log.h"
#include "menu/quest/QuestSelectDialogController.h"
#include "menu/reincarnation/ReincarnationErrorNotice.h"
#include "model/combat/CharaStatusHolder.h"
#include "model/growth/LevelManager.h"

namespace Reincarnation {

namespace {

// The FULL values are the span added on top of the minimum, not the maximum: the most a grant can
// reach is 5 + 195 = 200 coins and 30000 + 270000 = 300000 elements.
constexpr int MIN_COIN = 5;
constexpr int FULL_COIN = 195;
constexpr int MIN_ELEMENT = 30000;
constexpr int FULL_ELEMENT = 270000;

// An exact half goes to the even neighbour: r = 0.5 gives 5 + 97.5 = 102.5 coins, which becomes
// 102, not 103.
int RoundHalfToEven(const Decimal& value) {
    return Decimal::Round(value, 0, MidpointRounding::ToEven).ToInt32();
}

// The cached records a reset changes, put back when its transaction does not commit: the game
// record and the stock cache outlive a rollback, and the footers heard the new counts already.
class CachedRecords {
public:
    // Copies the whole game record, so an object of this class has to exist before the reset
    // touches that record.
    CachedRecords() : mGame(MyDatabase::Require<GameTransactionTable>().GetData()) {}

    void Add(std::shared_ptr<ExpandableItemTransactionData> record, int64_t add) {
        // Saved before the change, so the old count can still be put back if Update throws.
        mStock.push_back({record, record->num, record->isUpdate});
        record->Add(add);
        MyDatabase::Require<ExpandableItemTransactionTable>().Update(*record);
    }

    void Restore() {
        MyDatabase::Require<GameTransactionTable>().GetData() = mGame;
        for (const Saved& saved : mStock) {
            saved.record->num = saved.num;
            saved.record->isUpdate = saved.isUpdate;
            // The footer shows element counts, so those ids need their old number sent to it as
            // well; stone and coins do not.
            if (saved.record->itemId >= Define::DB_EX_ITEM_ID_FIRE &&
                saved.record->itemId <= Define::DB_EX_ITEM_ID_PLANT)
                FooterMaterialHolder::SetFooterMaterial(saved.record->itemId, saved.num);
        }
    }

private:
    struct Saved {
        std::shared_ptr<ExpandableItemTransactionData> record;
        int64_t num;
        bool isUpdate;
    };
    GameTransactionData mGame;
    std::vector<Saved> mStock;
};

void ResetDungeons() {
    DungeonClearTransactionTable& dungeons = MyDatabase::Require<DungeonClearTransactionTable>();
    for (DungeonClearTransactionData row : dungeons.SelectAll()) {
        // Rows not released are left as they are, which saves a write for each of them.
        if (!row.releaseFlg) continue;
        row.totalNum = 0;
        row.startFloorNum = 0;
        row.clearFlg = false;
        // Only dungeon 1 stays open: a released dungeon 4 is locked again, while dungeon 1 keeps
        // its flag and loses just its progress.
        row.releaseFlg = row.dungeonId == 1;
        dungeons.Update(row);
    }
}

void AddNewEquips() {
    EquipItemMasterTable& masters = MyDatabase::Require<EquipItemMasterTable>();
    EquipItemTransactionTable& owned = MyDatabase::Require<EquipItemTransactionTable>();
    for (const NewEquip& equip : NEW_EQUIPS) {
        std::optional<EquipItemMasterData> master = masters.SelectFromPrimaryKey(equip.itemId);
        // A missing master row ends the whole reincarnation: the exception reaches
        // DoReincarnation, and nothing is kept of the steps before it.
        if (!master)
            throw engine::GameError("Reincarnation: no equipment master " + std::to_string(equip.itemId));
        EquipItemTransactionData record;
        record.itemId = equip.itemId;
        record.masterData = *master;
        record.optionIds = "0.0.0";
        record.optionValues = "0.0.0";
        record.materialId = equip.materialId;
        owned.AddNewRecordNonLimit(record);
    }
}

// Each element id receives the full addElementNum; the amount is not divided among them.
void AddStock(CachedRecords& cached, const Grant& grant) {
    ExpandableItemTransactionTable& stock = MyDatabase::Require<ExpandableItemTransactionTable>();
    cached.Add(stock.GetRecord(Define::DB_EX_ITEM_ID_REINCARNATE_STONE), 1);
    cached.Add(stock.GetRecord(Define::DB_EX_ITEM_ID_GOLD_COIN), grant.addCoinNum);
    for (int id = Define::DB_EX_ITEM_ID_FIRE; id <= Define::DB_EX_ITEM_ID_PLANT; ++id)
        cached.Add(stock.GetRecord(id), grant.addElementNum);
}

void ResetGameRecord() {
    GameTransactionTable& table = MyDatabase::Require<GameTransactionTable>();
    GameTransactionData& game = table.GetData();
    game.exp = 0;
    game.level = 1;
    game.levelUpPoint = 0;
    game.fame = 0;
    game.reincarnationNum += 1;
    // The counter the quest dialog compares with MAX_REINCARNATIONS. Raising it inside the
    // transaction means a failed attempt does not use one up.
    game.SetQuestLimitedFlg(
        QuestSelectDialogController::INDEX_LIMITED_QUEST_TENSEI,
        game.GetQuestLimitedFlg(QuestSelectDialogController::INDEX_LIMITED_QUEST_TENSEI) + 1);
    table.Update();
}

void ResetNpcsAndTalents() {
    NpcTransactionTable& npcs = MyDatabase::Require<NpcTransactionTable>();
    for (NpcTransactionData npc : npcs.SelectAll()) {
        if (!npc.killFlg) continue;
        npc.killFlg = false;
        npcs.Update(npc);
    }
    PassiveSkillTransactionTable& talents = MyDatabase::Require<PassiveSkillTransactionTable>();
    for (PassiveSkillTransactionData talent : talents.SelectAll()) {
        if (talent.level <= 0) continue;
        talent.level = 0;
        talents.Update(talent);
    }
}

} // namespace

Grant ComputeGrant(int level, int64_t haveExp) {
    const int64_t base = LevelManager::GetTotalExp(Define::REINCARNATION_ABLE_LEVEL);
    const int64_t full = LevelManager::GetTotalExp(FULL_GRANT_LEVEL);
    // Summed as a 64-bit integer before the decimal division.
    const int64_t reached = LevelManager::GetTotalExp(level) + haveExp;
    Decimal r = Decimal(reached - base) / Decimal(full - base);
    // Experience beyond FULL_GRANT_LEVEL adds nothing more. There is no lower bound on r, so the
    // level should be at least REINCARNATION_ABLE_LEVEL, which the dialog requires before it
    // enables its button.
    if (r > Decimal(1)) r = Decimal(1);
    return {RoundHalfToEven(Decimal(MIN_COIN) + Decimal(FULL_COIN) * r),
            RoundHalfToEven(Decimal(MIN_ELEMENT) + Decimal(FULL_ELEMENT) * r)};
}

Grant ComputeGrant() {
    const GameTransactionData& game = MyDatabase::Require<GameTransactionTable>().GetData();
    return ComputeGrant(game.level, game.GetHaveExp());
}

void DoReincarnation(const Grant& grant) {
    // Declared outside the try block so the handler can reach it. The transaction lives inside, so
    // it is already gone, uncommitted, when Restore runs.
    CachedRecords cached;
    try {
        DbTransaction scope;
        ResetDungeons();
        AddNewEquips();
        AddStock(cached, grant);
        ResetGameRecord();
        ResetNpcsAndTalents();
        MyDatabase::Require<QuestClearTransactionTable>().DeleteAll();
        MyDatabase::Require<QuestTransactionTable>().DeleteAll();
        scope.Commit();
    } catch (...) {
        cached.Restore();
        throw;
    }
    // Placed after the commit, so that a failed reset does not reach it.
    CharaStatusHolder::Init();
}

void RunAsPendingAction(const Grant& grant) {
    try {
        DoReincarnation(grant);
    } catch (const std::exception& e) {
        Log::E(std::string("Reincarnation failed, nothing changed: ") + e.what());
        ReincarnationErrorNotice::ShowInNextScene();
    }
}

} // namespace Reincarnation
