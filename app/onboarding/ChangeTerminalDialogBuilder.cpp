/*
 * Runs the device change as a loop of dialogs. Show creates the flow object and opens the id
 * input; a well-formed id starts the download, which answers through OnGetGameData or
 * OnGetGameDataError. A malformed id and a failed download end in the same error message, whose
 * button opens the input again, so the player can retry until it works or they return. Success
 * leads to a message whose button quits the game.
 */
#include "app/onboarding/ChangeTerminalDialogBuilder.h"

#include <utility>

#include "app/onboarding/OnboardingDialogs.h"
#include "app/server/ServerApi.h"
#include "app/startup/AppFinishDialogManager.h"
#include "engine/core/GameObject.h"
#include "foundation/Define.h"
#include "foundation/Format.h"
#include "foundation/TextManager.h"
#include "ui/InputTextDialogBuilder.h"

void ChangeTerminalDialogBuilder::Show(BaseBehaviour& host, engine::GameObject& parent,
                                       ListenerHandle<FirstStartDialogEventListener> listener) {
    auto& flow = engine::GameObject::Create("ChangeTerminalDialogBuilder", &parent)
                     .AddComponent<ChangeTerminalDialogBuilder>();
    flow.mMono = engine::Ref<BaseBehaviour>(host);
    flow.mParent = engine::Ref<engine::GameObject>(parent);
    flow.mListener = std::move(listener);
    // The fields have to be set before this call, because ShowInput reads mParent and opens
    // nothing when it is null.
    flow.ShowInput();
}

void ChangeTerminalDialogBuilder::ShowInput() {
    engine::GameObject* parent = mParent.Get();
    if (parent == nullptr) return;
    InputTextDialogBuilder builder;
    builder.SetTitle(TextManager::Get(TextManager::KEY::LABEL_CHECK_USER_ID));
    builder.SetMessage(TextManager::Get(TextManager::KEY::DESC_PLEASE_INPUT_USER_ID));
    builder.SetPositiveButton(TextManager::Get(TextManager::KEY::LABEL_OK));
    // Back to the choice beneath; this flow has nothing more to do.
    builder.SetNegativeButton(TextManager::Get(TextManager::KEY::LABEL_RETURN),
                              [this] { engine::Destroy(GetGameObject()); });
    builder.SetContentType(engine::ContentType::Alphanumeric);
    builder.SetListener(this);
    builder.Show(*parent);
}

void ChangeTerminalDialogBuilder::OnInputText(const std::string& text) {
    // The check runs on the text as typed, before hyphens are put in. A bad id never reaches the
    // server and no waiting dialog opens for it.
    if (!ServerApi::IsTypedUserId(text)) {
        ShowError();
        return;
    }
    engine::GameObject* parent = mParent.Get();
    if (parent == nullptr) return;
    // The reference is kept so that either answer can close the waiting dialog before it shows its
    // own message.
    mNoButtonDialog = OnboardingDialogs::ShowWaiting(*parent);
    DataTakeoverHelper::GetGameData(mMono.Get(), ServerApi::InsertHyphens(text), *this);
}

void ChangeTerminalDialogBuilder::OnGetGameData() {
    OnboardingDialogs::CloseWaiting(mNoButtonDialog);
    engine::GameObject* parent = mParent.Get();
    if (parent == nullptr) return;
    OnboardingDialogs::ShowMessage(*parent, TextManager::Get(TextManager::KEY::LABEL_CONFIRM),
                                   TextManager::Get(TextManager::KEY::DESC_FINISH_DATA_TAKEOVER),
                                   TextManager::Get(TextManager::KEY::LABEL_OK), [this] {
                                       // Both objects are looked up when the button is pressed,
                                       // not when the message is built, since either may have gone
                                       // by then.
                                       BaseBehaviour* host = mMono.Get();
                                       engine::GameObject* dialogParent = mParent.Get();
                                       if (host != nullptr && dialogParent != nullptr)
                                           AppFinishDialogManager::AppFinish(*host, *dialogParent);
                                   });
}

void ChangeTerminalDialogBuilder::OnGetGameDataError() { ShowError(); }

void ChangeTerminalDialogBuilder::ShowError() {
    // OnInputText also comes here for a malformed id, when this attempt has opened no waiting
    // dialog.
    OnboardingDialogs::CloseWaiting(mNoButtonDialog);
    engine::GameObject* parent = mParent.Get();
    if (parent == nullptr) return;
    OnboardingDialogs::ShowMessage(
        *parent, TextManager::Get(TextManager::KEY::LABEL_ERROR),
        StringFormat(TextManager::Get(TextManager::KEY::DESC_ERROR_DATA_TAKEOVER), Define::DataVersion),
        TextManager::Get(TextManager::KEY::LABEL_OK), [this] { ShowInput(); });
}
