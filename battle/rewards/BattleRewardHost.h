#pragma once

#include "battle/rewards/KillRewardHost.h"
#include "engine/core/Task.h"

class BattleCtr;
namespace engine {
class GameObject;
}

// The battle scene's side of a kill's rewards: drop icons copied from the scene's template, toasts
// in the drop column, the header's level and experience, and the battle's level-up effect.
class BattleRewardHost : public KillRewardHost {
public:
    static constexpr const char* LEVELUP_STATE = "Levelup";
    static constexpr float LEVELUP_RISE = 24.0f;

    explicit BattleRewardHost(BattleCtr& ctr) : mCtr(ctr) {}

    int GetDropNum(const Status& partyStatus) override;
    void ShowDropAnimation(ResourceManager::SpritePtr sprite, int type) override;
    void ShowToast(std::string text, std::string soundName, int addLineCnt) override;
    void OnPlayerLevelUp(int level) override;
    void SetHeaderExp(int64_t exp, int64_t next) override;

    // The effect's state and a rising copy of the level-up text.
    void PlayerLevelUpAnimation();

private:
    BattleCtr& mCtr;
};
