/*
 * Turns clicks on the menu's buttons into calls on one listener and lays a state's captions over a
 * panel. Start wires both panels' buttons by index to OnClickByIndex, which picks the matching
 * virtual method, and that method forwards to the listener. The back button and the area around
 * the sub panel share one path. Handlers are set once in Start, while captions and enabled flags
 * change with each SetButtons call.
 */
#include "menu/mainmenu/MainMenuButtonManager.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameError.h"
#include "engine/core/GameObject.h"
#include "engine/core/Serialization.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Text.h"
#include "foundation/TextManager.h"
#include "foundation/UiUtil.h"

ENGINE_REGISTER_COMPONENT(MainMenuButtonManager);

void MainMenuButtonManager::Bind(engine::Binder& binder) {
    engine::Component::Bind(binder);
    binder.RefList("mButtonList1", mButtonList1);
    binder.RefList("mButtonList2", mButtonList2);
    binder.Ref("mSubGuide", mSubGuide);
    binder.Ref("mClickableArea", mClickableArea);
    binder.Ref("mBackButton", mBackButton);
    // Start walks both lists with the length of the first, and OnClickByIndex knows indices 0 to
    // 5, so any other length is refused at load.
    if (binder.IsLoading() && (mButtonList1.size() != BUTTON_COUNT || mButtonList2.size() != BUTTON_COUNT))
        binder.Fail("mButtonList1", "each panel has six buttons");
}

void MainMenuButtonManager::Start() {
    for (int i = 0; i < static_cast<int>(mButtonList1.size()); ++i) {
        // The index is captured by value, as the loop variable is gone when the click comes.
        UiUtil::SetButton(*mButtonList1[i], [this, i] { OnClickByIndex(i); });
        UiUtil::SetButton(*mButtonList2[i], [this, i] { OnClickByIndex(i); });
    }
    UiUtil::SetButton(*mBackButton, TextManager::Get(TextManager::KEY::LABEL_MENU_BACK),
                      [this] { OnClickMainMenuButtonBack(); });
    // A trigger already on the object is reused, so its other entries keep working beside this
    // one.
    auto* trigger = mClickableArea->GetComponent<engine::EventTrigger>();
    if (trigger == nullptr) trigger = &mClickableArea->AddComponent<engine::EventTrigger>();
    trigger->AddEntry(engine::EventTriggerType::PointerClick,
                      [this](engine::PointerEventData&) { OnClickMainMenuButtonBack(); });
}

void MainMenuButtonManager::SetSubGuide(const std::string& text) { mSubGuide->SetText(text); }

void MainMenuButtonManager::SetButtons(const std::vector<engine::Button*>& buttons,
                                       const std::vector<Info>& list) {
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        engine::Button& button = *buttons[i];
        // With four entries, buttons 0 to 3 show and 4 and 5 are hidden; an empty list hides the
        // whole panel and entries past the last button are ignored. A hidden button keeps its old
        // caption and flag until an entry covers it again.
        const bool shown = i < list.size();
        button.GetGameObject().SetActive(shown);
        if (!shown) continue;
        UiUtil::SetButton(button, list[i].text);
        button.SetInteractable(list[i].enable);
    }
}

void MainMenuButtonManager::OnClickByIndex(int index) {
    switch (index) {
    case 0:
        OnClickMainMenuButton1();
        break;
    case 1:
        OnClickMainMenuButton2();
        break;
    case 2:
        OnClickMainMenuButton3();
        break;
    case 3:
        OnClickMainMenuButton4();
        break;
    case 4:
        OnClickMainMenuButton5();
        break;
    case 5:
        OnClickMainMenuButton6();
        break;
    default:
        // Reached only if a panel gets more buttons than the cases above cover.
        throw engine::GameError("MainMenuButtonManager: no button " + std::to_string(index));
    }
}

// Without a listener a click is dropped; the same holds for the methods below.
void MainMenuButtonManager::OnClickMainMenuButton1() {
    if (mOnClickMainMenuButtonListener != nullptr) mOnClickMainMenuButtonListener->OnClickMainMenuButton1();
}
void MainMenuButtonManager::OnClickMainMenuButton2() {
    if (mOnClickMainMenuButtonListener != nullptr) mOnClickMainMenuButtonListener->OnClickMainMenuButton2();
}
void MainMenuButtonManager::OnClickMainMenuButton3() {
    if (mOnClickMainMenuButtonListener != nullptr) mOnClickMainMenuButtonListener->OnClickMainMenuButton3();
}
void MainMenuButtonManager::OnClickMainMenuButton4() {
    if (mOnClickMainMenuButtonListener != nullptr) mOnClickMainMenuButtonListener->OnClickMainMenuButton4();
}
void MainMenuButtonManager::OnClickMainMenuButton5() {
    if (mOnClickMainMenuButtonListener != nullptr) mOnClickMainMenuButtonListener->OnClickMainMenuButton5();
}
void MainMenuButtonManager::OnClickMainMenuButton6() {
    if (mOnClickMainMenuButtonListener != nullptr) mOnClickMainMenuButtonListener->OnClickMainMenuButton6();
}
void MainMenuButtonManager::OnClickMainMenuButtonBack() {
    if (mOnClickMainMenuButtonListener != nullptr)
        mOnClickMainMenuButtonListener->OnClickMainMenuButtonBack();
}
