/*
 * Holds an icon id and three texts until Show passes them to a newly placed dialog, so SetData
 * comes first and one builder can serve several Show calls.
 */
#pragma once

#include <string>

namespace engine {
class GameObject;
}
class MemberSkillDialogController;

// Shows a member's skill from "Prefabs/MemberSkillDialog".
class MemberSkillDialogBuilder {
public:
    void SetData(int iconId, std::string skillName, std::string mainSpec, std::string coolTime) {
        mIconId = iconId;
        mSkillName = std::move(skillName);
        mMainSpec = std::move(mainSpec);
        mCoolTime = std::move(coolTime);
    }
    MemberSkillDialogController& Show(engine::GameObject& parent) const;

private:
    // Without a SetData call, Show passes icon id 0 and empty texts.
    int mIconId = 0;
    std::string mSkillName;
    std::string mMainSpec;
    std::string mCoolTime;
};
