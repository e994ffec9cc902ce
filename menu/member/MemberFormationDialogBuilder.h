#pragma once

#include <string>

namespace engine {
class GameObject;
}
class MemberFormationDialogController;

// Shows the party formation from "Prefabs/MemberFormationDialog" over the owned members, one tab
// per class; of the controllers the template carries only the ordinary one is kept.
class MemberFormationDialogBuilder {
public:
    // The guided variant the same template carries; it is never made by this builder.
    static constexpr const char* GUIDED_CONTROLLER = "TutorialMemberFormationDialogController";
    static constexpr const char* CONTROLLER = "MemberFormationDialogController";
    static constexpr const char* TEMPLATE = "Prefabs/MemberFormationDialog";

    void SetTitle(std::string title) { mTitle = std::move(title); }

    MemberFormationDialogController& Show(engine::GameObject& parent) const;

private:
    std::string mTitle;
};
