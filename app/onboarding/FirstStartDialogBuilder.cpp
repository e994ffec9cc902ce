/*
 * Conducts the first start from the opening choice to the stored name. Show picks one of three
 * entries: the name step for a player who already has a user id, the terms request at once in
 * exclusion mode, or the list of two choices. A new game passes from the terms request to the
 * terms dialog and, on agreement, to the partner-game question. The chain object hands itself to
 * the later steps as their listener, so its OnFinish can clean up before it tells the outer
 * listener.
 */
#include "app/onboarding/FirstStartDialogBuilder.h"

#include <utility>

#include "app/onboarding/AskHaveVtIDDialogBuilder.h"
#include "app/onboarding/ChangeTerminalDialogBuilder.h"
#include "app/onboarding/DecideCharaNameDialogBuilder.h"
#include "app/onboarding/OnboardingDialogs.h"
#include "app/onboarding/UserTermsDialogBuilder.h"
#include "app/server/HttpGetUserTermsHelper.h"
#include "app/startup/AppFinishDialogManager.h"
#include "data/save/UserData.h"
#include "engine/core/GameObject.h"
#include "foundation/AudioManager.h"
#include "foundation/Define.h"
#include "foundation/TextManager.h"
#include "ui/DebugDisplay.h"
#include "ui/TableViewDialogBuilder.h"
#include "ui/TableViewDialogController.h"

namespace {
// The row numbers follow the order of the items given to SetItems in ShowChoice; a change to one
// needs the same change to the other.
constexpr int ROW_FIRST_START = 0;
constexpr int ROW_CHANGE_TERMINAL = 1;
} // namespace

void FirstStartDialogBuilder::Install() {
    FirstStartChain::SetStarter(
        [](BaseBehaviour& host, engine::GameObject& parent, FirstStartDialogEventListener& listener) {
            Show(host, parent, listener);
        });
}

void FirstStartDialogBuilder::Show(BaseBehaviour& host, engine::GameObject& parent,
                                   ListenerHandle<FirstStartDialogEventListener> listener) {
    auto& chain = engine::GameObject::Create("FirstStartDialogBuilder", &parent)
                      .AddComponent<FirstStartDialogBuilder>();
    chain.mMono = engine::Ref<BaseBehaviour>(host);
    chain.mParent = engine::Ref<engine::GameObject>(parent);
    chain.mListener = std::move(listener);
    // A stored user id means registration is already done, so the choice, the terms and the
    // partner question are skipped.
    if (!UserData::UserId().empty()) {
        // The chain, not the outer listener, is passed on, so that OnFinish runs here and removes
        // the chain object first.
        DecideCharaNameDialogBuilder::Show(parent, chain);
        return;
    }
    if (DebugDisplay::IsExclusion()) {
        // The waiting dialog opens before the request because both answers begin by closing it.
        chain.mNoButtonDialog = OnboardingDialogs::ShowWaiting(parent);
        chain.RequestTerms();
        return;
    }
    chain.ShowChoice();
}

void FirstStartDialogBuilder::ShowChoice() {
    TableViewDialogBuilder builder;
    builder.SetTitle(TextManager::Get(TextManager::KEY::LABEL_FIRST_SELECT));
    builder.SetItems({TextManager::Get(TextManager::KEY::LABEL_FIRST_START),
                      TextManager::Get(TextManager::KEY::LABEL_CHANGE_TERMINAL)});
    builder.SetListener(this);
    builder.SetNegativeButton(TextManager::Get(TextManager::KEY::LABEL_FINISH), [this] {
        BaseBehaviour* host = mMono.Get();
        engine::GameObject* dialogParent = mParent.Get();
        if (host != nullptr && dialogParent != nullptr)
            AppFinishDialogManager::AppFinish(*host, *dialogParent);
    });
    // Show is the only caller and has just set mParent from a live object, so it is used unchecked
    // here. The list is kept in mDialog because it may still be open beneath the later dialogs
    // when OnFinish has to close it.
    mDialog = engine::Ref<TableViewDialogController>(builder.Show(*mParent.Get()));
}

// The answer comes back through OnFinishGetJsonData or OnErrorGetJsonData. First tries and retries
// both pass through here.
void FirstStartDialogBuilder::RequestTerms() { HttpGetUserTermsHelper::Request(mMono.Get(), *this); }

void FirstStartDialogBuilder::OnClickTableViewItem(int index) {
    BaseBehaviour* host = mMono.Get();
    engine::GameObject* parent = mParent.Get();
    // With the host or the parent gone no step could run, so the tap is dropped before the sound.
    if (host == nullptr || parent == nullptr) return;
    AudioManager::PlaySound(Define::SOUND_BUTTON);
    // An index that is neither row plays the sound and starts nothing.
    if (index == ROW_CHANGE_TERMINAL) {
        ChangeTerminalDialogBuilder::Show(*host, *parent, *this);
    } else if (index == ROW_FIRST_START) {
        mNoButtonDialog = OnboardingDialogs::ShowWaiting(*parent);
        RequestTerms();
    }
}

void FirstStartDialogBuilder::OnFinishGetJsonData(const UserTerms& data) {
    OnboardingDialogs::CloseWaiting(mNoButtonDialog);
    engine::GameObject* parent = mParent.Get();
    if (parent == nullptr) return;
    UserTermsDialogBuilder builder;
    builder.SetTitle(TextManager::Get(TextManager::KEY::LABEL_USER_TERMS));
    builder.SetMessage(TextManager::Get(TextManager::KEY::DESC_USER_TERMS));
    // The next step starts only from this button. Host and parent are looked up at the press, as
    // the terms may stay open for a long time.
    builder.SetPositiveButton(TextManager::Get(TextManager::KEY::LABEL_AGREE), [this] {
        BaseBehaviour* host = mMono.Get();
        engine::GameObject* dialogParent = mParent.Get();
        if (host != nullptr && dialogParent != nullptr)
            AskHaveVtIDDialogBuilder::Show(*host, *dialogParent, *this);
    });
    builder.SetNegativeButton(TextManager::Get(TextManager::KEY::LABEL_NOT_AGREE), [this] {
        BaseBehaviour* host = mMono.Get();
        engine::GameObject* dialogParent = mParent.Get();
        if (host != nullptr && dialogParent != nullptr)
            AppFinishDialogManager::AppFinish(*host, *dialogParent);
    });
    builder.SetUrls(data.url);
    builder.Show(*parent);
}

void FirstStartDialogBuilder::OnErrorGetJsonData() {
    OnboardingDialogs::CloseWaiting(mNoButtonDialog);
    engine::GameObject* parent = mParent.Get();
    if (parent == nullptr) return;
    // The retry button is the only action given here, and a repeated failure leads back to this
    // same message.
    OnboardingDialogs::ShowMessage(*parent, TextManager::Get(TextManager::KEY::LABEL_ERROR),
                                   TextManager::Get(TextManager::KEY::DESC_NETWORK_ERROR),
                                   TextManager::Get(TextManager::KEY::LABEL_RETRY),
                                   [this] { RequestTerms(); });
}

void FirstStartDialogBuilder::OnFinish() {
    // The list is null when Show skipped the choice, and it may already be closing; only one that
    // is still open is dismissed.
    if (TableViewDialogController* list = mDialog.Get(); list != nullptr && !list->IsFinish())
        list->Dismiss();
    mDialog = nullptr;
    engine::Destroy(GetGameObject());
    if (FirstStartDialogEventListener* listener = mListener.Get()) listener->OnFinish();
}
