/*
 * Answers a member level-up query by passing the item to LevelUpStep::LevelUp with MemberIds, and
 * keeps no result itself.
 */
#include "model/GetInfoAboutLevelUpMember.h"

#include "foundation/Define.h"
#include "foundation/Log.h"
#include "model/BaseData.h"
#include "model/LevelUpStep.h"
#include "model/NextLevelSpecInfo.h"

#include <string>

std::shared_ptr<NextLevelSpecInfo> GetInfoAboutLevelUpMember::GetInfo(const BaseData& data) const {
    return LevelUpStep::LevelUp(data, LevelUpStep::MemberIds, false);
}
