#pragma once

#include "data/tables/master/MonsterMasterData.h"
#include "model/combat/StatusManager.h"

#include <string>

// The enemy of a floor: its status grows from a monster row and a level through exact curves,
// with race and class factors and the boss bonuses.
class EnemyStatus : public StatusManager {
public:
    static constexpr int MIN_RACE = 1;
    static constexpr int MAX_RACE = 16;

    // A race outside 1 to 16 throws engine::GameError. isMutationAble has no effect.
    EnemyStatus(const MonsterMasterData& data, int level, bool isBoss, bool isMutationAble);

    BattleAction GetAtkAction() override;
    std::shared_ptr<const engine::Sprite> GetCharaImage() override;
    virtual std::string GetName();
    // Saturates at the largest 32-bit value.
    virtual int GetExp();

    const MonsterMasterData& GetMasterData() const { return mMasterData; }
    int GetLevel() const { return mLevel; }

    static Decimal GetBaseStatusValue(int level);
    static Decimal GetLevelCoef(int level);
    static int GetBaseExp(int level, int baseExp);

protected:
    // For subclasses that set the base status themselves and then call SetStatus.
    EnemyStatus() = default;

    MonsterMasterData mMasterData;
    int mLevel = 0;
};
