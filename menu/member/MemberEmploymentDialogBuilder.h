#pragma once

#include <string>

namespace engine {
class GameObject;
}
class AbstractBaseCtr;
class MemberEmploymentDialogController;

// Shows the recruitment dialog from "Prefabs/MemberEmploymentDialog"; of the controllers the
// template carries (the ordinary one and a guided variant) only the ordinary one is kept.
class MemberEmploymentDialogBuilder {
public:
    // The guided variant the same template carries; it is never made by this builder.
    static constexpr const char* GUIDED_CONTROLLER = "TutorialMemberEmploymentDialogController";
    static constexpr const char* CONTROLLER = "MemberEmploymentDialogController";
    static constexpr const char* TEMPLATE = "Prefabs/MemberEmploymentDialog";

    void SetTitle(std::string title) { mTitle = std::move(title); }
    // Not owned.
    void SetMenuController(AbstractBaseCtr* ctr) { mCtr = ctr; }

    MemberEmploymentDialogController& Show(engine::GameObject& parent) const;

private:
    std::string mTitle;
    AbstractBaseCtr* mCtr = nullptr;
};
