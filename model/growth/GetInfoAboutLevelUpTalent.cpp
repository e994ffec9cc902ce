/*
 * Builds a talent's next step straight from its current values, without the shared step rules; at
 * the limit the answer is null.
 */
#include "model/growth/GetInfoAboutLevelUpTalent.h"

#include "foundation/Define.h"
#include "foundation/Log.h"
#include "model/items/BaseData.h"

#include "model/items/NextLevelSpecInfo.h"

#include <string>

std::shared_ptr<NextLevelSpecInfo> GetInfoAboutLevelUpTalent::GetInfo(const BaseData& data) const {
    // A talent's level limit is its maximum level; -1 means it has none.
    if (data.LevelLimit() != -1 && data.Level() >= data.LevelLimit()) {
        return nullptr;
    }
    // 10000 hundredths of a percent is certain success, and nullopt is a missing material list,
    // which BaseData::IsPowerUpEnough takes as enough.
    return std::make_shared<NextLevelSpecInfo>(data, data.RareRank(), data.Level() + 1, data.LevelLimit(),
                                               data.Grade(), data.GradeValue(), 10000, std::nullopt);
}
