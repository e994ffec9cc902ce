/*
 * Registers a new player, with or without a partner game id, and then opens the character name
 * dialog. Ask leads to YesStep or NoStep, both of which end in a registration request; its success
 * saves the ids, and on the yes route the partner bonuses follow before Finish. The dialog
 * callbacks hold a bare pointer to this step, so it lives on its own game object until Finish
 * destroys it. Most steps quietly stop if the parent has gone away.
 */
#include "app/onboarding/AskHaveVtIDDialogBuilder.h"

#include <exception>
#include <utility>

#include "app/onboarding/AskHaveIdDialogBuilder.h"
#include "app/onboarding/DecideCharaNameDialogBuilder.h"
#include "app/onboarding/OnboardingDialogs.h"
#include "app/onboarding/SpecialItemsGetHelper.h"
#include "app/server/ServerApi.h"
#include "data/save/UserData.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Settings.h"
#include "foundation/Log.h"
#include "foundation/TextManager.h"
#include "ui/DebugDisplay.h"
#include "ui/InputTextDialogBuilder.h"

namespace {
// The server knows a player only by id; the name stays on the device.
constexpr const char* REGISTERED_NAME = "noname";
} // namespace

void AskHaveVtIDDialogBuilder::Show(BaseBehaviour& host, engine::GameObject& parent,
                                    ListenerHandle<FirstStartDialogEventListener> listener) {
    auto& step = engine::GameObject::Create("AskHaveVtIDDialogBuilder", &parent)
                     .AddComponent<AskHaveVtIDDialogBuilder>();
    step.mMono = engine::Ref<BaseBehaviour>(host);
    step.mParent = engine::Ref<engine::GameObject>(parent);
    step.mListener = std::move(listener);
    // In this mode the question is skipped and the player is registered as if the answer were no.
    if (DebugDisplay::IsExclusion()) {
        step.NoStep();
        return;
    }
    step.Ask();
}

void AskHaveVtIDDialogBuilder::Ask() {
    engine::GameObject* parent = mParent.Get();
    if (parent == nullptr) return;
    AskHaveIdDialogBuilder builder;
    builder.SetPositiveButton(TextManager::Get(TextManager::KEY::LABEL_YES), [this] { YesStep(); });
    builder.SetNegativeButton(TextManager::Get(TextManager::KEY::LABEL_NO), [this] { NoStep(); });
    builder.Show(*parent);
}

void AskHaveVtIDDialogBuilder::YesStep() {
    engine::GameObject* parent = mParent.Get();
    if (parent == nullptr) return;
    // This flag later decides which error text is shown, which step a retry repeats and whether
    // the bonuses are requested.
    mIsHaveVtId = true;
    InputTextDialogBuilder builder;
    builder.SetTitle(TextManager::Get(TextManager::KEY::LABEL_CHECK_USER_ID));
    builder.SetMessage(TextManager::Get(TextManager::KEY::DESC_PLEASE_INPUT_VELTRACE_USER_ID));
    builder.SetPositiveButton(TextManager::Get(TextManager::KEY::LABEL_OK));
    builder.SetNegativeButton(TextManager::Get(TextManager::KEY::LABEL_RETURN), [this] { Ask(); });
    builder.SetContentType(engine::ContentType::Alphanumeric);
    // Brings back what was typed before, so after an error the player can correct the id instead
    // of entering it again.
    builder.SetInputText(mInputText);
    builder.SetListener(this);
    builder.Show(*parent);
}

void AskHaveVtIDDialogBuilder::NoStep() {
    engine::GameObject* parent = mParent.Get();
    if (parent == nullptr) return;
    mIsHaveVtId = false;
    // The waiting notice goes up before the request and is taken down by the error handlers or by
    // Finish.
    mNoButtonDialog = OnboardingDialogs::ShowWaiting(*parent);
    HttpPostNewUserHelper::Request(mMono.Get(), REGISTERED_NAME, engine::Settings::RegistrationPass(), *this);
}

void AskHaveVtIDDialogBuilder::OnInputText(const std::string& text) {
    // Kept before the check, so that a rejected text is also there on the next try.
    mInputText = text;
    // A malformed id is never sent. It takes the same path as a failed registration, and as
    // YesStep has set mIsHaveVtId, the retry reopens the input.
    if (!ServerApi::IsTypedUserId(text)) {
        OnHttpPostNewUserError();
        return;
    }
    engine::GameObject* parent = mParent.Get();
    if (parent == nullptr) return;
    mNoButtonDialog = OnboardingDialogs::ShowWaiting(*parent);
    // The id is typed into an alphanumeric field, so its hyphens are added here, after the typed
    // form has been checked.
    HttpPostNewUserHelper::Request(mMono.Get(), ServerApi::InsertHyphens(text), REGISTERED_NAME,
                                   engine::Settings::RegistrationPass(), *this);
}

void AskHaveVtIDDialogBuilder::OnHttpPostNewUserError() {
    OnboardingDialogs::CloseWaiting(mNoButtonDialog);
    engine::GameObject* parent = mParent.Get();
    if (parent == nullptr) return;
    const auto message =
        mIsHaveVtId ? TextManager::KEY::DESC_INPUT_ID_ERROR : TextManager::KEY::DESC_NETWORK_ERROR;
    OnboardingDialogs::ShowMessage(*parent, TextManager::Get(TextManager::KEY::LABEL_ERROR),
                                   TextManager::Get(message), TextManager::Get(TextManager::KEY::LABEL_RETRY),
                                   [this] {
                                       if (mIsHaveVtId) {
                                           YesStep();
                                       } else {
                                           NoStep();
                                       }
                                   });
}

void AskHaveVtIDDialogBuilder::OnHttpPostNewUser(const UserInfo& info) {
    // Kept before anything else: a first start broken off from here on resumes at the name.
    UserData::SetUserId(info.userId);
    UserData::SetPublicId(info.publicId);
    UserData::SetVtId(info.vtId);
    UserData::Save();
    // Without a partner id there are no bonuses to ask for.
    if (!mIsHaveVtId) {
        Finish();
        return;
    }
    // The notice put up for the registration stays through this second request.
    HttpGetSpecialFlgsHelper::Request(mMono.Get(), info.userId, *this);
}

void AskHaveVtIDDialogBuilder::OnFinishGetSpecialFlgs(const std::vector<int>& flgs) {
    engine::GameObject* parent = mParent.Get();
    if (parent == nullptr) return;
    try {
        // Finish is passed on as the callback, so on success the step stays alive until the helper
        // calls it.
        SpecialItemsGetHelper::GetAndShow(*parent, flgs, [this] { Finish(); });
    } catch (const std::exception& e) {
        // Nothing was granted (the grant is all or nothing); the bonuses can be claimed later.
        Log::E(std::string("AskHaveVtIDDialogBuilder: the partner bonuses could not be granted: ") +
               e.what());
        OnErrorGetSpecialFlgs();
    }
}

// Unlike a failed registration this offers no retry: the ids are already saved, so OK simply goes
// on to the name.
void AskHaveVtIDDialogBuilder::OnErrorGetSpecialFlgs() {
    OnboardingDialogs::CloseWaiting(mNoButtonDialog);
    engine::GameObject* parent = mParent.Get();
    if (parent == nullptr) return;
    OnboardingDialogs::ShowMessage(*parent, TextManager::Get(TextManager::KEY::LABEL_ERROR),
                                   TextManager::Get(TextManager::KEY::DESC_GET_SPECIAL_FLGS_ERROR_1),
                                   TextManager::Get(TextManager::KEY::LABEL_OK), [this] { Finish(); });
}

// Each route that completes ends here. The listener is moved to the name dialog, so this must run
// only once; with the parent gone, the step is destroyed and no dialog opens.
void AskHaveVtIDDialogBuilder::Finish() {
    OnboardingDialogs::CloseWaiting(mNoButtonDialog);
    if (engine::GameObject* parent = mParent.Get())
        DecideCharaNameDialogBuilder::Show(*parent, std::move(mListener));
    // Comes last, because the lines above still use this object's members.
    engine::Destroy(GetGameObject());
}
