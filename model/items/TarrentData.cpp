/*
 * Builds the talent's text and decides whether it can be raised. The effect grows in proportion to
 * the level, and a raise depends on a next step and on the player's points.
 */
#include "model/items/TarrentData.h"

#include "data/MyDatabase.h"
#include "data/tables/player/GameTransactionTable.h"
#include "engine/core/GameError.h"
#include "foundation/Define.h"
#include "foundation/Format.h"
#include "model/StatusUtil.h"

TarrentData::TarrentData(BaseDataAdapter* adapter, PassiveSkillTransactionData data)
    : BaseData(adapter), mTransactioData(std::move(data)) {
    if (!mTransactioData.masterData) {
        throw engine::ArgumentError("TarrentData: talent " + std::to_string(mTransactioData.skillId) +
                                    " without its master");
    }
}

// A talent's growth is its level alone, so the other growth arguments are ignored.
std::unique_ptr<BaseData> TarrentData::Copy(BaseDataAdapter* adapter, int, int level, int, int, int) const {
    PassiveSkillTransactionData row = mTransactioData.Copy();
    row.level = level;
    return std::make_unique<TarrentData>(adapter, std::move(row));
}

std::string TarrentData::GetMainSpec() const {
    // The level is already multiplied in, so the growth inputs are passed as 0 and the factor as
    // 1. A master value of 5 at level 3 passes 15.
    return StringFormat(GetDescription(), StatusUtil::GetStatusValueForLabel(
                                              Master().specKind, Master().specValue * mTransactioData.level,
                                              0, 0, 0, 0, Decimal(1)));
}

int TarrentData::GetSlotId() const { return Define::NO_SLOT; }

bool TarrentData::IsPowerUpEnough(std::vector<bool>*) {
    // Without a next step the answer is no, however many points are left.
    if (NextInfo() == nullptr) {
        return false;
    }
    GameTransactionTable* game = MyDatabase::Instance().GetGameTransactionTable();
    // An absent game table counts as having no points.
    return game != nullptr && game->GetData().levelUpPoint > 0;
}
