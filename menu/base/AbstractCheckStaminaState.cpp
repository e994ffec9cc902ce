/*
 * Decides whether stamina is infinite, from the owned item count and the time since the tutorial
 * ended. CheckStaminaInfinity reads the database and stores the outcome; IsStaminaInfinity answers
 * from those fields, and only the start-dash limit is compared with the clock on each call.
 * CheckStaminaInfinity therefore has to run first: until then both rules answer false.
 */
#include "menu/base/AbstractCheckStaminaState.h"

#include <optional>
#include <string>

#include "data/MyDatabase.h"
#include "data/tables/player/ExpandableItemTransactionTable.h"
#include "data/tables/player/GameTransactionTable.h"
#include "engine/core/GameError.h"
#include "foundation/Define.h"
#include "model/clock/TimeManager.h"

namespace {

const std::string& TutorialFinishDate() {
    GameTransactionTable* table = MyDatabase::Instance().GetGameTransactionTable();
    if (table == nullptr) throw engine::GameError("stamina rule: the game database is not open");
    return table->GetData().tutorialFinishDate;
}

// The limit of the start-dash days, or none while the tutorial runs.
std::optional<DateTime> StartDashLimit() {
    const std::string& finishDate = TutorialFinishDate();
    if (finishDate.empty()) return std::nullopt;
    // A tutorial finished on Monday at 10:00 gives Thursday at 10:00.
    return DateTime::Parse(finishDate).AddDays(StartDashCheckStaminaState::START_DASH_DAYS);
}

// Without a clock (a scene being torn down) no time has passed.
DateTime NowTime() {
    TimeManager* clock = TimeManager::Instance();
    return clock != nullptr ? clock->GetNowTime() : DateTime::MinValue;
}

} // namespace

// Throws when the database is not open, so that a missing table is not taken for a count of 0.
int64_t HaveItemNum(int itemId) {
    ExpandableItemTransactionTable* table = MyDatabase::Instance().GetExpandableItemTransactionTable();
    if (table == nullptr) throw engine::GameError("item stock: the game database is not open");
    const auto row = table->SelectFromPrimaryKey(itemId);
    return row ? row->GetNum() : 0;
}

void NormalCheckStaminaState::CheckStaminaInfinity() {
    mIsStaminaInfinity = HaveItemNum(Define::DB_EX_ITEM_ID_INFINITY_STAMINA) > 0;
}

void StartDashCheckStaminaState::CheckStaminaInfinity() {
    NormalCheckStaminaState::CheckStaminaInfinity();
    const std::optional<DateTime> limit = StartDashLimit();
    mHasLimit = limit.has_value();
    if (limit) mLimitDateTime = *limit;
}

bool StartDashCheckStaminaState::IsStaminaInfinity() const {
    if (NormalCheckStaminaState::IsStaminaInfinity()) return true;
    // No limit means the tutorial was unfinished at the last check. InDays is true in that case,
    // yet stamina stays finite here unless the item is owned.
    if (!mHasLimit) return false;
    return mLimitDateTime > NowTime();
}

bool StartDashCheckStaminaState::InDays() {
    const std::optional<DateTime> limit = StartDashLimit();
    return !limit || *limit > NowTime();
}
