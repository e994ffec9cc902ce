#include "app/startup/TitleCtr.h"

#include <string>
#include <vector>

#include "data/MyDatabase.h"
#include "data/tables/player/FooterMaterialHolder.h"
#include "data/tables/player/GameTransactionTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Serialization.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/AudioManager.h"
#include "foundation/Define.h"
#include "foundation/FadeManager.h"
#include "foundation/LoadingCtr.h"
#include "foundation/Log.h"
#include "model/clock/TimeManager.h"
#include "model/combat/CharaStatusHolder.h"
#include "ui/FadeImageController.h"

namespace {

GameTransactionData& GameData() {
    GameTransactionTable* table = MyDatabase::Instance().GetGameTransactionTable();
    if (table == nullptr) throw engine::GameError("TitleCtr: the game database is not open");
    return table->GetData();
}

} // namespace

const std::vector<std::string>& TitleCtr::MenuSoundNames() {
    static const std::vector<std::string> names{
        Define::SOUND_START,      Define::SOUND_BUTTON,        Define::SOUND_CANCEL,
        Define::SOUND_LOCK,       Define::SOUND_CASH_REGISTER, Define::SOUND_ANNOUNCE,
        Define::SOUND_SUCCESS,    Define::SOUND_FAILED,        Define::SOUND_POPUP,
        Define::SOUND_PINPON,     Define::SOUND_DISAPPERANCE,  Define::SOUND_BATTLE_1,
        Define::SOUND_BATTLE_9,   Define::SOUND_BATTLE_10,     Define::SOUND_HEAL_1,
        Define::SOUND_ENCOUNTING, Define::SOUND_LEVELUP};
    return names;
}

void TitleCtr::Bind(engine::Binder& binder) {
    BaseBehaviour::Bind(binder);
    binder.Ref("mViewParent", mViewParent);
    binder.Ref("mBackground", mBackground);
    binder.Ref("mStartImage", mStartImage);
    binder.Ref("mDataVersionLabel", mDataVersionLabel);
}

void TitleCtr::Start() {
    AudioManager::PlayBgmTitle();
    mDataVersionLabel->SetText("データバージョン " + std::to_string(Define::DataVersion));
    mIsGetCompensationFinish = true;
    CheckInitFinish();
}

void TitleCtr::CheckInitFinish() {
    if (!mIsGetCompensationFinish) return;
    PostDeley([this] { UserIdCheck(); }, 0.0f);
}

void TitleCtr::UserIdCheck() {
    if (!GameData().name.empty()) {
        OtherInit(false);
        return;
    }
    FirstStartChain::Show(*this, *mViewParent, *this);
}

void TitleCtr::OnFinish() {
    TimeManager::GameStart();
    OtherInit(true);
}

void TitleCtr::OtherInit(bool isAutoStart) {
    CharaStatusHolder::Init();
    FooterMaterialHolder::Init();
    LoadingCtr::sNextSceneName = Define::SCENE_MAIN_MENU;
    LoadingCtr::sAction = LoadingAction();
    if (isAutoStart) {
        ToLoading();
        return;
    }
    mStartImage->GetGameObject().SetActive(true);
    mFadeImageController = mStartImage->GetGameObject().GetComponent<FadeImageController>();
    if (mFadeImageController != nullptr) mFadeImageController->AnimationStart();
    auto& background = mBackground->GetGameObject();
    auto* trigger = background.GetComponent<engine::EventTrigger>();
    if (trigger == nullptr) trigger = &background.AddComponent<engine::EventTrigger>();
    trigger->AddEntry(engine::EventTriggerType::PointerClick,
                      [this](engine::PointerEventData&) { OnTapStart(); });
}

void TitleCtr::OnTapStart() {
    if (mIsStart) return;
    mIsStart = true;
    AudioManager::PlaySound(Define::SOUND_START);
    ToLoading();
}

void TitleCtr::ToLoading() {
    if (FadeManager* fader = FadeManager::Instance()) fader->LoadLevel(Define::SCENE_LOADING, FADE_SECONDS);
}

std::function<void()> TitleCtr::LoadingAction() {
    return [] {
        Log::I("title loading...");
        AudioManager::PresetSoundClip(MenuSoundNames());
    };
}
