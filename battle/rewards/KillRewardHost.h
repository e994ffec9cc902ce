#pragma once

#include <cstdint>
#include <string>

#include "data/Status.h"
#include "foundation/ResourceManager.h"

// What a kill's rewards need of the battle scene: the pictures, toasts and header changes they
// show, and the element count of one drop, which the tutorial's battle decides for itself.
class KillRewardHost {
public:
    virtual ~KillRewardHost() = default;

    virtual int GetDropNum(const Status& partyStatus) = 0;
    // One flying icon; type 0 element material, 1 power-up item, 2 equipment.
    virtual void ShowDropAnimation(ResourceManager::SpritePtr sprite, int type) = 0;
    virtual void ShowToast(std::string text, std::string soundName, int addLineCnt) = 0;
    // Once per kill that raised the level, with the new level: the sound, the header's level and
    // its effect, the battle's own level-up effect.
    virtual void OnPlayerLevelUp(int level) = 0;
    // The header's experience gauge; (-1, -1) shows the cap.
    virtual void SetHeaderExp(int64_t exp, int64_t next) = 0;
};
