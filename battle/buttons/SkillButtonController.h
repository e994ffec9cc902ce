#pragma once

#include "battle/buttons/CooltimeButtonController.h"

// A skill chip's button: usable while the character has the MP the skill costs.
class SkillButtonController : public CooltimeButtonController {
public:
    void SetNeedMp(int needMp) { mNeedMp = needMp; }
    int GetNeedMp() const { return mNeedMp; }
    void CheckUseable(int nowMp) { SetInteractable(nowMp >= mNeedMp); }

private:
    int mNeedMp = 0;
};
