/*
 * Takes the player from the title to the main menu through a chain of callbacks. The server's
 * resources come first, then an open takeover, a compensation and the name check, each step
 * starting the next when its answer arrives. OtherInit is where the paths meet: it builds the
 * caches, tells LoadingCtr where to go, and either leaves at once or arms the start tap. A failed
 * resource fetch or takeover post stops the chain at a dialog whose button tries again.
 */
#include "app/startup/TitleCtr.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "app/startup/AppFinishDialogManager.h"
#include "data/MyDatabase.h"
#include "data/save/UserData.h"
#include "data/tables/player/FooterMaterialHolder.h"
#include "data/tables/player/GameTransactionTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Serialization.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/AudioManager.h"
#include "foundation/Define.h"
#include "foundation/Format.h"
#include "foundation/FadeManager.h"
#include "foundation/LoadingCtr.h"
#include "foundation/Log.h"
#include "foundation/TextManager.h"
#include "model/clock/DungeonRewardManager.h"
#include "model/growth/LevelManager.h"
#include "model/clock/TimeManager.h"
#include "model/combat/CharaStatusHolder.h"
#include "ui/FadeImageController.h"
#include "ui/SimpleDialogBuilder.h"

namespace {

using Key = TextManager::KEY;

GameTransactionData& GameData() { return MyDatabase::Require<GameTransactionTable>().GetData(); }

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
    // The title is passed twice: as the host the requests run on and as the listener for their
    // outcome.
    GetServerResources::Request(this, *this);
}

void TitleCtr::OnErrorGetServerResources(const std::string& reason) {
    Log::E("TitleCtr: " + reason);
    // Retry starts a whole new fetch with its own object; nothing of the failed one is reused.
    ShowMessage(TextManager::Get(Key::LABEL_ERROR), TextManager::Get(Key::DESC_NETWORK_ERROR),
                TextManager::Get(Key::LABEL_RETRY), [this] { GetServerResources::Request(this, *this); });
}

void TitleCtr::OnFinishGetServerResources() {
    // An open takeover stops everything behind it. Once it is finished, OnDataTakeoverFinish
    // clears the flag and enters this method again, which then passes on to the compensation
    // check.
    if (UserData::IsDataTakeover()) {
        SimpleDialogBuilder builder;
        builder.SetTitle(TextManager::Get(Key::LABEL_DATA_TAKEOVER));
        builder.SetMessage(StringFormat(TextManager::Get(Key::DESC_DATA_TAKEOVER_CONFIRM_2),
                                        UserData::UserId(), Define::DataVersion));
        // Quitting leaves the takeover flag untouched; only the other button ends the takeover, by
        // posting to the server.
        builder.SetPositiveButton(TextManager::Get(Key::LABEL_FINISH),
                                  [this] { AppFinishDialogManager::AppFinish(*this, *mViewParent); });
        builder.SetNegativeButton(TextManager::Get(Key::LABEL_INTERRUPT), [this] {
            DataTakeoverHelper::FinishDataTakeover(this, UserData::UserId(), *this);
        });
        builder.Show(*mViewParent);
        return;
    }
    // Both conditions are needed: a player without an id or still in the tutorial skips the
    // request and goes straight on.
    if (!UserData::UserId().empty() && !GameData().tutorialFinishDate.empty()) {
        HttpGetCompensationHelper::Request(this, UserData::UserId(), *this);
        return;
    }
    mIsGetCompensationFinish = true;
    CheckInitFinish();
}

void TitleCtr::OnDataTakeoverFinish() {
    // Must be cleared before the method is entered again, or the same dialog would come back;
    // saving keeps it from returning at the next start.
    UserData::SetIsDataTakeover(false);
    UserData::Save();
    OnFinishGetServerResources();
}

void TitleCtr::OnDataTakeoverAlreadyFinished() {
    // The single button quits, and the flag stays set, since the takeover is not continued on this
    // install.
    ShowMessage(TextManager::Get(Key::LABEL_ERROR), TextManager::Get(Key::DESC_ALREADY_DATA_TAKEOVER),
                TextManager::Get(Key::LABEL_OK),
                [this] { AppFinishDialogManager::AppFinish(*this, *mViewParent); });
}

void TitleCtr::OnDataTakeoverFinishError() {
    ShowMessage(TextManager::Get(Key::LABEL_ERROR), TextManager::Get(Key::DESC_NETWORK_ERROR),
                TextManager::Get(Key::LABEL_RETRY),
                [this] { DataTakeoverHelper::FinishDataTakeover(this, UserData::UserId(), *this); });
}

void TitleCtr::OnHttpGetCompensation() {
    // There is nothing to apply, but the flag must still be set or CheckInitFinish would hold the
    // title here.
    mIsGetCompensationFinish = true;
    CheckInitFinish();
}

void TitleCtr::OnHttpGetCompensation(const CompensationData& data) {
    // Applied before the chain moves on, so that OtherInit builds the character status after the
    // rewards are in.
    ApplyCompensation(data);
    mIsGetCompensationFinish = true;
    CheckInitFinish();
}

void TitleCtr::ApplyCompensation(const CompensationData& data) {
    // The lists run in parallel: entry i of `kind` needs an entry i in `num`, and also in `id`
    // unless it grants experience.
    for (std::size_t i = 0; i < data.kind.size(); ++i) {
        const int kind = data.kind[i];
        const int num = data.num[i];
        if (kind == CompensationData::KIND_EXP) {
            GameTransactionTable& table = MyDatabase::Require<GameTransactionTable>();
            GameTransactionData& game = table.GetData();
            game.AddExp(num);
            bool isLevelUp = false;
            // Each round reads the threshold of the current level. If the next two levels cost 100
            // and 120, a level 3 character with 250 becomes level 4 with 150 left, then level 5
            // with 30 left.
            while (game.GetHaveExp() >= LevelManager::GetNextLevelExp(game.level)) {
                // Read before the level goes up; afterwards the call would give the next level's
                // cost and too much would be deducted.
                const int64_t need = LevelManager::GetNextLevelExp(game.level);
                game.level += 1;
                game.levelUpPoint += Define::ONE_LEVEL_UP_POINT;
                game.AddExp(-need);
                isLevelUp = true;
            }
            // The highest level ever reached is only raised: a character at 5 with a maximum of 9
            // keeps the 9.
            if (isLevelUp) game.maxLevel = std::max(game.level, game.maxLevel);
            table.Update();
            continue;
        }
        const int id = data.id[i];
        if (num > 0) {
            DungeonRewardManager::GetItem(kind, id, num, 0);
        } else if (kind == DungeonRewardManager::KIND_EXPANDABLE_ITEM) {
            // The amount is negative or zero here, so -3 becomes a count of 3 to remove.
            DungeonRewardManager::RemoveItem(kind, id, -num);
        } else {
            // Equipment, chips and members are whole items; there is no count to take back.
            Log::E("TitleCtr: compensation of kind " + std::to_string(kind) + " with " + std::to_string(num) +
                   " left out");
        }
    }
}

void TitleCtr::ShowMessage(const std::string& title, const std::string& message, const std::string& button,
                           std::function<void()> action) {
    SimpleDialogBuilder builder;
    builder.SetTitle(title);
    builder.SetMessage(message);
    builder.SetSingleButton(true);
    builder.SetPositiveButton(button, std::move(action));
    builder.Show(*mViewParent);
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
    // OnFinish leads back into the chain. It also comes when no first-start flow is registered, so
    // the name can still be empty afterwards.
    FirstStartChain::Show(*this, *mViewParent, *this);
}

void TitleCtr::OnFinish() {
    // Comes before OtherInit, which with true heads for the loading scene right away.
    TimeManager::GameStart();
    OtherInit(true);
}

void TitleCtr::OtherInit(bool isAutoStart) {
    // Both caches are built this late so that they follow any change made by the takeover, the
    // compensation or the first start.
    CharaStatusHolder::Init();
    FooterMaterialHolder::Init();
    // Static fields carry the destination and the action over the scene change, so they must be
    // set before ToLoading can run.
    LoadingCtr::sNextSceneName = Define::SCENE_MAIN_MENU;
    LoadingCtr::sAction = LoadingAction();
    if (isAutoStart) {
        ToLoading();
        return;
    }
    mStartImage->GetGameObject().SetActive(true);
    mFadeImageController = mStartImage->GetGameObject().GetComponent<FadeImageController>();
    // The pulse is optional: without the controller the start image is simply shown.
    if (mFadeImageController != nullptr) mFadeImageController->AnimationStart();
    auto& background = mBackground->GetGameObject();
    auto* trigger = background.GetComponent<engine::EventTrigger>();
    if (trigger == nullptr) trigger = &background.AddComponent<engine::EventTrigger>();
    trigger->AddEntry(engine::EventTriggerType::PointerClick,
                      [this](engine::PointerEventData&) { OnTapStart(); });
}

void TitleCtr::OnTapStart() {
    // The fade takes a second, during which more taps can arrive; the flag keeps them from
    // repeating the sound and the scene load.
    if (mIsStart) return;
    mIsStart = true;
    AudioManager::PlaySound(Define::SOUND_START);
    ToLoading();
}

void TitleCtr::ToLoading() {
    if (FadeManager* fader = FadeManager::Instance()) fader->LoadLevel(Define::SCENE_LOADING, FADE_SECONDS);
}

std::function<void()> TitleCtr::LoadingAction() {
    // Captures nothing, because it runs in the loading scene, when this title may already be
    // destroyed.
    return [] {
        Log::I("title loading...");
        AudioManager::PresetSoundClip(MenuSoundNames());
    };
}
