/*
 * Runs the startup as a chain of callbacks. Start prepares texts and sound and sends the
 * maintenance request; its answer either ends in a dialog or starts MyDatabase, which reports back
 * here until OnDatabaseInit loads the next scene. If a merge is due, mIsMargeStartable holds it
 * back until a backup upload has succeeded or turns out not to be needed. The error paths for
 * maintenance and database stop the chain with a dialog.
 */
#include "app/startup/FirstCtr.h"

#include <string>

#include "app/takeover/SaveDataInstaller.h"
#include "data/MyDatabase.h"
#include "data/save/UserData.h"
#include "engine/core/GameError.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Serialization.h"
#include "engine/platform/Files.h"
#include "engine/ui/Text.h"
#include "foundation/AudioManager.h"
#include "foundation/Define.h"
#include "foundation/HttpGetMaintenanceInfoHelper.h"
#include "foundation/Log.h"
#include "foundation/TextManager.h"
#include "ui/DebugDisplay.h"
#include "ui/SimpleDialogBuilder.h"

namespace {

using Key = TextManager::KEY;

std::string Progress(int now, int max) { return std::to_string(now) + "/" + std::to_string(max); }

} // namespace

void FirstCtr::Bind(engine::Binder& binder) {
    BaseBehaviour::Bind(binder);
    binder.Ref("mViewParent", mViewParent);
    binder.Ref("mPercentText", mPercentText);
}

void FirstCtr::Start() {
    Log::I("FirstCtr Start");
    // A received game whose install a stop cut short is finished before anything reads it.
    try {
        // Has to come before the UserData reads below, which would otherwise see the state from
        // before the install. A GameError is logged and the start goes on.
        SaveDataInstaller::ResumePendingInstall();
    } catch (const engine::GameError& error) {
        Log::E(std::string("FirstCtr: the pending install could not be finished: ") + error.what());
    }
    // The error dialogs of the later callbacks take their wording from TextManager, so this
    // precedes the request that can trigger them.
    TextManager::Init(TextManager::LANGUAGE::JAPANESE);
    AudioManager::PresetSoundClip({Define::SOUND_START, Define::SOUND_BUTTON, Define::SOUND_CANCEL,
                                   Define::SOUND_WA_DAIKO, Define::SOUND_HYOUSHIGI, Define::SOUND_ANNOUNCE});
    AudioManager::EnableBgm(UserData::EnableBgmFlg());
    AudioManager::EnableSound(UserData::EnableSoundFlg());
    AudioManager::SetBgmVolume(UserData::BgmVolume());
    AudioManager::SetSoundVolume(UserData::SoundVolume());
    HttpGetMaintenanceInfoHelper::Request(this, *this);
}

// When the dialog is shown, the method returns before MyDatabase::Init, so there is no merge and
// no scene change. Otherwise the information is passed on and the database starts with this object
// as its listener.
void FirstCtr::OnFinishGetJsonData(const MaintenanceInfo& data) {
    if (data.f) {
        DebugDisplay::ShowMaintenanceDialog(data);
        return;
    }
    DebugDisplay::PostMaintenanceInfo(data);
    MyDatabase::Init(*this, *this);
}

// A failed request is shown in the same dialog as maintenance, and the database is not started:
// the game does not go on without an answer from the server.
void FirstCtr::OnErrorGetJsonData() {
    MaintenanceInfo info;
    info.t = TextManager::Get(Key::LABEL_ERROR);
    info.m = TextManager::Get(Key::DESC_NETWORK_ERROR);
    DebugDisplay::ShowMaintenanceDialog(info);
}

void FirstCtr::OnDatabaseMargeStart(int max) {
    mPercentText->SetText(Progress(0, max));
    // Without a backup database file or a user id there is nothing to upload or nobody to upload
    // it for, so the merge may begin at once. In the other case the flag stays false and the
    // upload is requested.
    if (!engine::Files::Exists(MyDatabase::GetBackupDbFilePath()) || UserData::UserId().empty()) {
        mIsMargeStartable = true;
        return;
    }
    RequestBackupData();
}

void FirstCtr::OnDatabaseMargeProgress(int now, int max) { mPercentText->SetText(Progress(now, max)); }

void FirstCtr::OnDatabaseInit(int, int) {
    Log::I("FirstCtr End");
    // The scene load is posted with a delay of 0 rather than called straight from the database's
    // callback.
    PostDeley([] { engine::SceneManager::LoadScene(Define::SCENE_SECOND); }, 0.0f);
}

void FirstCtr::OnDatabaseStartFailed(const std::string& message) {
    Log::E("FirstCtr: " + message);
    MaintenanceInfo info;
    info.t = TextManager::Get(Key::LABEL_ERROR);
    info.m = TextManager::Get(Key::DESC_DATABASE_ERROR);
    DebugDisplay::ShowMaintenanceDialog(info);
}

// The upload has succeeded; MyDatabase learns of it through IsMargeStartable, which returns this
// flag.
void FirstCtr::OnPostGameData() { mIsMargeStartable = true; }

// The flag stays false, so the merge keeps waiting. Retry is the dialog's single button and sends
// the same request again, which ends in OnPostGameData or back here.
void FirstCtr::OnPostGameDataError() {
    SimpleDialogBuilder builder;
    builder.SetTitle(TextManager::Get(Key::LABEL_ERROR));
    builder.SetMessage(TextManager::Get(Key::DESC_NETWORK_ERROR));
    builder.SetSingleButton(true);
    builder.SetPositiveButton(TextManager::Get(Key::LABEL_RETRY), [this] { RequestBackupData(); });
    builder.Show(*mViewParent);
}

// Used for the first attempt and for each retry; the user id is read anew every time.
void FirstCtr::RequestBackupData() {
    HttpPostGameDataHelper::RequestBackupData(this, UserData::UserId(), *this);
}
