#include "tutorial/TutorialMenuStateMember1.h"

#include "engine/core/Ref.h"
#include "foundation/AudioManager.h"
#include "foundation/Define.h"
#include "menu/mainmenu/MainMenuCtr.h"
#include "tutorial/TutorialGuidedDialogs.h"
#include "tutorial/TutorialMenuStateMember2.h"

namespace {
using KEY = TextManager::KEY;
}

TutorialMenuStateMember1& TutorialMenuStateMember1::Instance() {
    static TutorialMenuStateMember1 sinstance;
    return sinstance;
}

// The hint stands on the recruitment button.
void TutorialMenuStateMember1::Enter(MainMenuCtr& parent) {
    TalkThenPoint(parent, "4-3", 1.0f, 240.0f, 926.0f);
}

std::optional<std::string> TutorialMenuStateMember1::GetGuideText() {
    return TextManager::Get(KEY::LABEL_MENU_MEMBER);
}

std::vector<MainMenuButtonManager::Info> TutorialMenuStateMember1::GetButtonInfoList() {
    return Captions({KEY::LABEL_MENU_MEMBER_EMPLOYMENT, KEY::LABEL_MENU_MEMBER_CHANGE, KEY::LABEL_MENU_RANKUP,
                     KEY::LABEL_MENU_LEVELUP, KEY::LABEL_MENU_GRADEUP});
}

void TutorialMenuStateMember1::OnClickMainMenuButton1(MainMenuCtr& parent) {
    AudioManager::PlaySound(Define::SOUND_BUTTON);
    engine::Ref<MainMenuCtr> menu(parent);
    TutorialGuidedDialogs::Get().ShowMemberEmployment(
        parent, TextManager::Get(KEY::LABEL_MENU_MEMBER_EMPLOYMENT), [this, menu] {
            if (MainMenuCtr* alive = menu.Get()) OnFinishRecruitment(*alive);
        });
}

// The step's flag stays set and the pending reward as the recruitment left it: an app stop from
// here on books step 4 without the formation.
void TutorialMenuStateMember1::OnFinishRecruitment(MainMenuCtr& parent) {
    mOnePointController.Dismiss();
    parent.NextState(TutorialMenuStateMember2::Instance());
}
