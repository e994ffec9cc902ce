/*
 * Answers a member's next step through the shared level-up rule, with the member's material ids
 * and the sub count placed on the first element.
 */
#include "model/growth/GetInfoAboutLevelUpMember.h"

#include "foundation/Define.h"
#include "foundation/Log.h"
#include "model/items/BaseData.h"
#include "model/growth/LevelUpStep.h"
#include "model/items/NextLevelSpecInfo.h"

#include <string>

std::shared_ptr<NextLevelSpecInfo> GetInfoAboutLevelUpMember::GetInfo(const BaseData& data) const {
    return LevelUpStep::LevelUp(data, LevelUpStep::MemberIds, false);
}
