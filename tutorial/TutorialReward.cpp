/*
 * Pays the fixed rewards of the tutorial steps and the end bonus. The numbered entry points all go
 * through GrantStep, which takes the step's stock grants and material count from GetItems and
 * GetMaterials and writes them inside one DbTransaction. Step 3 also runs GetExp inside that
 * scope, before the commit. The parent controller is passed down so that its header can be set to
 * the new totals. Nothing here remembers that a step was paid: a second call pays again, so the
 * caller decides when.
 */
#include "tutorial/TutorialReward.h"

#include <array>
#include <string>

#include "data/DbTransaction.h"
#include "data/MyDatabase.h"
#include "data/tables/player/ExpandableItemTransactionTable.h"
#include "data/tables/player/FooterMaterialHolder.h"
#include "data/tables/player/GameTransactionTable.h"
#include "engine/core/GameError.h"
#include "foundation/Define.h"
#include "menu/base/AbstractBaseCtr.h"
#include "model/combat/CharaStatusHolder.h"
#include "model/growth/LevelManager.h"

namespace {

constexpr int COIN = Define::DB_EX_ITEM_ID_GOLD_COIN;

// Pairs of item id and count. GetItems returns spans over these arrays, which stay valid because
// the arrays live as long as the program.
constexpr std::array<TutorialReward::Grant, 2> ITEMS_1{{{2, 2}, {COIN, 2}}};
constexpr std::array<TutorialReward::Grant, 1> ITEMS_COIN{{{COIN, 2}}};
constexpr std::array<TutorialReward::Grant, 11> ITEMS_5{
    {{1, 3}, {2, 25}, {3, 3}, {4, 3}, {6, 3}, {7, 3}, {8, 3}, {9, 10}, {10, 3}, {11, 10}, {COIN, 2}}};

void CheckStep(int step) {
    if (step < 1 || step > 5)
        throw engine::ArgumentError("TutorialReward: no tutorial step " + std::to_string(step));
}

// The cached record where the item has one, so the stock cache and the file never disagree.
void AddStock(AbstractBaseCtr& parent, int itemId, int64_t num) {
    auto& stock = MyDatabase::Require<ExpandableItemTransactionTable>();
    std::shared_ptr<ExpandableItemTransactionData> row = stock.GetRecord(itemId);
    row->Add(num);
    // The header gets the total read back after the add, not the amount granted.
    if (row->itemId == COIN) parent.SetCoin(row->GetNum());
    stock.Update(*row);
}

void GrantStep(int step, AbstractBaseCtr& parent) {
    CheckStep(step);
    // Items, materials and experience of one step land together or not at all.
    DbTransaction scope;
    for (const TutorialReward::Grant& grant : TutorialReward::GetItems(step))
        AddStock(parent, grant.itemId, grant.num);
    // Steps 3 and 5 have a count of 0 and skip both the change and the save.
    if (const int64_t materials = TutorialReward::GetMaterials(step); materials > 0) {
        FooterMaterialHolder::AddFooterMaterialAll(materials);
        FooterMaterialHolder::Save();
    }
    // The commit comes after this call, so the experience is stored together with the step's
    // coins.
    if (step == 3) TutorialReward::GetExp(parent, MyDatabase::Instance());
    scope.Commit();
}

} // namespace

// Steps 2, 3 and 4 share the default of two coins. CheckStep has already thrown for a number
// outside 1 to 5, so the default cannot hide a wrong step.
std::span<const TutorialReward::Grant> TutorialReward::GetItems(int step) {
    CheckStep(step);
    switch (step) {
    case 1:
        return ITEMS_1;
    case 5:
        return ITEMS_5;
    default:
        return ITEMS_COIN;
    }
}

int64_t TutorialReward::GetMaterials(int step) {
    CheckStep(step);
    switch (step) {
    case 1:
        return 100;
    case 2:
        return 500;
    case 4:
        return 1000;
    default:
        return 0;
    }
}

void TutorialReward::GetTutorial1(AbstractBaseCtr& parent) { GrantStep(1, parent); }
void TutorialReward::GetTutorial2(AbstractBaseCtr& parent) { GrantStep(2, parent); }
void TutorialReward::GetTutorial3(AbstractBaseCtr& parent) { GrantStep(3, parent); }
void TutorialReward::GetTutorial4(AbstractBaseCtr& parent) { GrantStep(4, parent); }
void TutorialReward::GetTutorial5(AbstractBaseCtr& parent) { GrantStep(5, parent); }
void TutorialReward::GetTutorial(int step, AbstractBaseCtr& parent) { GrantStep(step, parent); }

// Changes the table's own row in place and writes it once at the end. Held experience counts from
// the start of the current level, so each level-up takes its threshold away. With 15 held and a
// threshold of 30, adding 20 gives 35: one level up, 5 left.
void TutorialReward::GetExp(AbstractBaseCtr& parent, MyDatabase& db) {
    GameTransactionTable* table = db.GetGameTransactionTable();
    if (table == nullptr) throw engine::GameError("TutorialReward: the game-state table is not open");
    GameTransactionData& row = table->GetData();
    row.AddExp(TUTORIAL3_EXP);
    bool isLevelUp = false;
    int64_t next = LevelManager::GetNextLevelExp(row.level);
    while (row.GetHaveExp() >= next) {
        row.level += 1;
        row.levelUpPoint += Define::ONE_LEVEL_UP_POINT;
        row.SubExp(next);
        isLevelUp = true;
        // Read again for the level just reached. After the loop it is the threshold of the final
        // level, which SetExp needs below.
        next = LevelManager::GetNextLevelExp(row.level);
    }
    // Runs once after the loop, so several level-ups give one animation and one status update with
    // the final level.
    if (isLevelUp) {
        parent.SetLevel(row.level);
        parent.LevelUpAnimation();
        CharaStatusHolder::ChangeLevel(row.level);
        CharaStatusHolder::Reset();
        if (row.level > row.maxLevel) row.maxLevel = row.level;
    }
    parent.SetExp(row.GetHaveExp(), next);
    table->Update(row);
}

void TutorialReward::GetFinishBonus(AbstractBaseCtr& parent) {
    DbTransaction scope;
    FooterMaterialHolder::AddFooterMaterialAll(FINISH_MATERIALS);
    FooterMaterialHolder::Save();
    AddStock(parent, COIN, FINISH_COINS);
    scope.Commit();
}
