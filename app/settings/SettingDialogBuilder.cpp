/*
 * Runs the settings list and the flows behind its rows. Show attaches this component to the table
 * dialog and registers it for taps; a tap index becomes a Row, passes IsBlocked and is dispatched.
 * Takeover and partner id requests come back through listener callbacks on this component. The
 * host and parent are kept by address and have to outlive the dialogs, while buttons that call
 * back into this component hold a Ref and check it first. The saved takeover flag is set before
 * the start request and cleared only after a failed start or a successful finish.
 */
#include "app/settings/SettingDialogBuilder.h"

#include <algorithm>
#include <utility>

#include "app/server/ServerRecords.h"
#include "app/settings/SettingDialogHost.h"
#include "app/settings/VolumeChangeDialogBuilder.h"
#include "app/startup/AppFinishDialogManager.h"
#include "app/startup/AppReviewDialogBuilder.h"
#include "data/MyDatabase.h"
#include "data/save/UserData.h"
#include "data/tables/player/ExpandableItemTransactionTable.h"
#include "data/tables/player/GameTransactionTable.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameError.h"
#include "engine/core/GameObject.h"
#include "engine/ui/InputField.h"
#include "foundation/AudioManager.h"
#include "foundation/Define.h"
#include "foundation/Format.h"
#include "foundation/JsonRecordReader.h"
#include "foundation/Log.h"
#include "foundation/NativeLauncher.h"
#include "foundation/StringUtil.h"
#include "foundation/TextManager.h"
#include "ui/DebugDisplay.h"
#include "ui/InputTextDialogBuilder.h"
#include "ui/NoButtonDialogBuilder.h"
#include "ui/NoButtonDialogController.h"
#include "ui/SimpleDialogBuilder.h"
#include "ui/TableViewDialogBuilder.h"
#include "ui/TableViewDialogController.h"
#include "ui/TutorialBlockDialogBuilder.h"

ENGINE_REGISTER_COMPONENT(SettingDialogBuilder);

namespace {

using KEY = TextManager::KEY;

// The function-local static is created on first use, so a shower can be installed even during
// static initialisation. It starts out empty.
SettingDialogBuilder::SpecialItemsShower& Shower() {
    static SettingDialogBuilder::SpecialItemsShower sShower;
    return sShower;
}

void ShowSpecialItems(engine::GameObject& parent, const std::vector<int>& flgs) {
    // Calling an empty std::function would throw, so without an installed shower the request is
    // only logged.
    if (Shower()) {
        Shower()(parent, flgs, [] {});
        return;
    }
    Log::I("SettingDialog: no partner bonus screen");
}

// Gives 0 both when the table is unavailable and when the player has no gold coin row.
int64_t GoldCoinNum() {
    ExpandableItemTransactionTable* table = MyDatabase::Instance().GetExpandableItemTransactionTable();
    if (table == nullptr) return 0;
    const auto row = table->SelectFromPrimaryKey(Define::DB_EX_ITEM_ID_GOLD_COIN);
    return row ? row->GetNum() : 0;
}

// Callers pass nullptr as action when the button has nothing further to do; it arrives as an empty
// function.
void ShowOneButton(engine::GameObject& parent, const std::string& title, const std::string& message,
                   const std::string& button, std::function<void()> action) {
    SimpleDialogBuilder builder;
    builder.SetTitle(title);
    builder.SetMessage(message);
    builder.SetPositiveButton(button, std::move(action));
    builder.SetSingleButton(true);
    builder.Show(parent);
}

} // namespace

// The shower is shared by all settings dialogs; setting an empty one brings back the log-only
// behaviour.
void SettingDialogBuilder::SetSpecialItemsShower(SpecialItemsShower shower) { Shower() = std::move(shower); }

SettingDialogBuilder& SettingDialogBuilder::Show(SettingDialogHost& ctr, engine::GameObject& parent) {
    TableViewDialogBuilder list;
    list.SetTitle(TextManager::Get(KEY::LABEL_MENU_SETTING_LOCAL));
    list.SetNegativeButton(TextManager::Get(KEY::LABEL_CLOSE), nullptr);
    TableViewDialogController& controller = list.Show(parent);
    // The component sits on the dialog's own game object and so shares its lifetime, unlike the
    // local builder.
    auto& self = controller.GetGameObject().AddComponent<SettingDialogBuilder>();
    self.mCtr = &ctr;
    self.mParent = &parent;
    // BuildCaptions also sets mEmbeddingMenuNum and mUrlList, which tap handling needs, so it runs
    // before the listener is registered.
    controller.SetItems(self.BuildCaptions());
    controller.SetListener(&self);
    return self;
}

// Lists the built-in rows first, then the rows of the cached server menu. The order of the
// built-in keys has to match the tables in RowOf, or a caption would trigger another row's action.
std::vector<std::string> SettingDialogBuilder::BuildCaptions() {
    std::vector<std::string> captions;
    if (DebugDisplay::IsExclusion()) {
        mEmbeddingMenuNum = EMBEDDING_MENU_NUM_RESTRICTED;
        for (KEY key : {KEY::LABEL_SETTING_1, KEY::LABEL_SETTING_4, KEY::LABEL_SETTING_5})
            captions.push_back(TextManager::Get(key));
    } else {
        mEmbeddingMenuNum = EMBEDDING_MENU_NUM;
        for (KEY key : {KEY::LABEL_SETTING_1, KEY::LABEL_SETTING_2, KEY::LABEL_SETTING_3,
                        KEY::LABEL_SETTING_4, KEY::LABEL_SETTING_5, KEY::LABEL_SETTING_6})
            captions.push_back(TextManager::Get(key));
    }
    // Clearing first means that a missing or unparsable menu leaves no links from an earlier
    // build.
    mUrlList.clear();
    const std::string json = UserData::SettingMenuJson();
    if (!json.empty()) {
        if (const std::optional<SettingMenu> menu = JsonRecordReader::Parse<SettingMenu>(json)) {
            // Captions and links come from separate arrays that may differ in length;
            // OpenServerLink checks the range for that reason.
            captions.insert(captions.end(), menu->text.begin(), menu->text.end());
            mUrlList = menu->url;
        } else {
            Log::I("SettingDialog: the cached setting menu does not parse");
        }
    }
    return captions;
}

// Maps a list position to its action. Index 1 is USER_INFO in the normal list but REVIEW in the
// restricted one; from 6 or 3 upwards the row belongs to the server. The index must not be
// negative.
SettingDialogBuilder::Row SettingDialogBuilder::RowOf(int index) const {
    static constexpr Row NORMAL[] = {Row::VOLUME, Row::USER_INFO, Row::DATA_TAKEOVER,
                                     Row::REVIEW, Row::CONTACT,   Row::PARTNER_ID};
    static constexpr Row RESTRICTED[] = {Row::VOLUME, Row::REVIEW, Row::CONTACT};
    if (DebugDisplay::IsExclusion()) return index < 3 ? RESTRICTED[index] : Row::SERVER;
    return index < 6 ? NORMAL[index] : Row::SERVER;
}

void SettingDialogBuilder::OnClickTableViewItem(int index) {
    Log::I("SettingDialog index=" + std::to_string(index));
    AudioManager::PlaySound(Define::SOUND_BUTTON);
    // RowOf would read before the start of its table on a negative index.
    if (index < 0) return;
    const Row row = RowOf(index);
    if (IsBlocked(row)) return;
    switch (row) {
    case Row::VOLUME:
        VolumeChangeDialogBuilder::Show(*mParent);
        break;
    case Row::USER_INFO:
        ShowUserInfo();
        break;
    case Row::DATA_TAKEOVER:
        ConfirmDataTakeover();
        break;
    case Row::REVIEW:
        ShowReview();
        break;
    case Row::CONTACT:
        NativeLauncher::Instance().OpenWebPage(Define::ERROR_REPORT_URL());
        break;
    case Row::PARTNER_ID:
        CheckPartnerId();
        break;
    case Row::SERVER:
        // Server rows follow the built-in ones, so subtracting their number gives the link
        // position: with 6 built-in rows, index 7 is link 1.
        OpenServerLink(index - mEmbeddingMenuNum);
        break;
    }
}

// Tells whether a row is unavailable now and, if so, has already shown the player why, so the
// caller just returns. The tutorial test comes first: a takeover tapped in the tutorial outside
// the menu scene shows only the tutorial notice. REVIEW is held back by the tutorial alone.
bool SettingDialogBuilder::IsBlocked(Row row) {
    const bool lockedInTutorial = row == Row::DATA_TAKEOVER || row == Row::REVIEW || row == Row::PARTNER_ID;
    const bool menuOnly = row == Row::DATA_TAKEOVER || row == Row::PARTNER_ID;
    if (lockedInTutorial && mCtr->IsTutorial()) {
        TutorialBlockDialogBuilder::Show(*mParent);
        return true;
    }
    if (menuOnly && !mCtr->IsMenuScene()) {
        ShowOneButton(*mParent, TextManager::Get(KEY::LABEL_CONFIRM),
                      TextManager::Get(KEY::DESC_PLEASE_BACK_MENU), TextManager::Get(KEY::LABEL_OK), nullptr);
        return true;
    }
    return false;
}

void SettingDialogBuilder::ShowUserInfo() {
    ShowOneButton(
        *mParent, TextManager::Get(KEY::LABEL_USER_INFO),
        StringFormat(TextManager::Get(KEY::DESC_USER_INFO), UserData::UserId(), Define::DataVersion),
        TextManager::Get(KEY::LABEL_OK), nullptr);
}

void SettingDialogBuilder::ConfirmDataTakeover() {
    SimpleDialogBuilder builder;
    builder.SetTitle(TextManager::Get(KEY::LABEL_DATA_TAKEOVER));
    builder.SetMessage(
        StringFormat(TextManager::Get(KEY::DESC_DATA_TAKEOVER_CONFIRM_1), Define::DataVersion));
    // The dialog may outlive this component, so the button holds a Ref and does nothing once the
    // component is gone.
    builder.SetPositiveButton(TextManager::Get(KEY::LABEL_OK), [self = GetRef<SettingDialogBuilder>()] {
        if (SettingDialogBuilder* alive = self.Get()) alive->StartDataTakeover();
    });
    builder.SetNegativeButton(TextManager::Get(KEY::LABEL_CANCEL), nullptr);
    builder.Show(*mParent);
}

// The flag is saved before the request goes out, so a takeover opened on the server is still
// remembered if the app dies before the reply.
void SettingDialogBuilder::StartDataTakeover() {
    ShowNoButtonDialog();
    UserData::SetIsDataTakeover(true);
    UserData::Save();
    DataTakeoverHelper::StartDataTakeover(&mCtr->GetRequestRunner(), UserData::UserId(),
                                          ListenerHandle<DataTakeoverStartEventListener>(*this));
}

// Reached from the interrupt button and again from each retry; the flag stays set until
// OnDataTakeoverFinish.
void SettingDialogBuilder::FinishDataTakeover() {
    DataTakeoverHelper::FinishDataTakeover(&mCtr->GetRequestRunner(), UserData::UserId(),
                                           ListenerHandle<DataTakeoverFinishEventListener>(*this));
}

// The server has opened the takeover. The player now either closes the app with the flag still
// set, or interrupts, which asks the server to end the takeover.
void SettingDialogBuilder::OnDataTakeoverStart() {
    Log::I("SettingDialog#OnDataTakeoverStart");
    DismissNoButtonDialog();
    SimpleDialogBuilder builder;
    builder.SetTitle(TextManager::Get(KEY::LABEL_DATA_TAKEOVER));
    builder.SetMessage(StringFormat(TextManager::Get(KEY::DESC_DATA_TAKEOVER_CONFIRM_2), UserData::UserId(),
                                    Define::DataVersion));
    // Capturing host and parent instead of this component lets the app be closed even after the
    // component is gone.
    builder.SetPositiveButton(TextManager::Get(KEY::LABEL_FINISH), [ctr = mCtr, parent = mParent] {
        AppFinishDialogManager::AppFinish(ctr->GetRequestRunner(), *parent);
    });
    builder.SetNegativeButton(TextManager::Get(KEY::LABEL_INTERRUPT),
                              [self = GetRef<SettingDialogBuilder>()] {
                                  if (SettingDialogBuilder* alive = self.Get()) alive->FinishDataTakeover();
                              });
    builder.Show(*mParent);
}

void SettingDialogBuilder::OnDataTakeoverStartError() {
    Log::I("SettingDialog#OnDataTakeoverStartError");
    // The start failed, so the flag saved in StartDataTakeover is taken back and saved again;
    // otherwise it would survive into the next start.
    UserData::SetIsDataTakeover(false);
    UserData::Save();
    DismissNoButtonDialog();
    ShowError(TextManager::Get(KEY::DESC_NETWORK_ERROR), TextManager::Get(KEY::LABEL_OK), nullptr);
}

// FinishDataTakeover opens no waiting dialog, so there is none to dismiss; clearing the flag
// completes the interruption.
void SettingDialogBuilder::OnDataTakeoverFinish() {
    Log::I("SettingDialog#OnDataTakeoverFinish");
    UserData::SetIsDataTakeover(false);
    UserData::Save();
}

void SettingDialogBuilder::OnDataTakeoverAlreadyFinished() {
    Log::I("SettingDialog#OnDataTakeoverAlreadyFinished");
    // The flag stays set, so the next start asks the server again.
    ShowError(TextManager::Get(KEY::DESC_ALREADY_DATA_TAKEOVER), TextManager::Get(KEY::LABEL_OK),
              [ctr = mCtr, parent = mParent] {
                  AppFinishDialogManager::AppFinish(ctr->GetRequestRunner(), *parent);
              });
}

// Each failure offers a retry that sends the same request again, so this can repeat until the
// server answers; the flag remains set meanwhile.
void SettingDialogBuilder::OnDataTakeoverFinishError() {
    Log::I("SettingDialog#OnDataTakeoverFinishError");
    ShowError(TextManager::Get(KEY::DESC_NETWORK_ERROR), TextManager::Get(KEY::LABEL_RETRY),
              [self = GetRef<SettingDialogBuilder>()] {
                  if (SettingDialogBuilder* alive = self.Get()) alive->FinishDataTakeover();
              });
}

void SettingDialogBuilder::ShowReview() {
    AppReviewDialogBuilder builder;
    builder.SetTitle(TextManager::Get(KEY::LABEL_MESSAGE_FROM_DEVELOPER));
    builder.SetMessage(TextManager::Get(KEY::DESC_MESSAGE_PLEASE_REVIEW_FIVESTAR));
    // The action uses nothing of this component, so it needs no Ref.
    builder.SetPositiveButton(TextManager::Get(KEY::LABEL_OK),
                              [] { NativeLauncher::Instance().OpenWebPage(Define::APP_STORE_URL()); });
    builder.SetNegativeButton(TextManager::Get(KEY::LABEL_CANCEL), nullptr);
    builder.Show(*mParent);
}

void SettingDialogBuilder::CheckPartnerId() {
    GameTransactionTable* table = MyDatabase::Instance().GetGameTransactionTable();
    // Without the table the flags are unknown, so this throws instead of carrying on with a
    // default as GoldCoinNum does.
    if (table == nullptr) throw engine::GameError("SettingDialog: the game database is not open");
    const std::vector<int> flgs = StringUtil::ParseNumsArrayStringToIntList(table->GetData().veltraceFlgs);
    // A single 0 among the flags asks for the partner id: 1, 0 opens the input dialog, while 1, 1
    // goes straight to the bonus screen.
    if (std::find(flgs.begin(), flgs.end(), 0) != flgs.end()) {
        InputTextDialogBuilder builder;
        builder.SetTitle(TextManager::Get(KEY::LABEL_CHECK_USER_ID));
        builder.SetMessage(TextManager::Get(KEY::DESC_PLEASE_INPUT_VELTRACE_USER_ID));
        builder.SetPositiveButton(TextManager::Get(KEY::LABEL_OK));
        builder.SetNegativeButton(TextManager::Get(KEY::LABEL_CANCEL), nullptr);
        builder.SetContentType(engine::ContentType::Alphanumeric);
        builder.SetInputText(UserData::VtId());
        builder.SetListener(this);
        builder.Show(*mParent);
        return;
    }
    // An empty flag list also ends up here, since it contains no 0.
    ShowSpecialItems(*mParent, flgs);
}

// Inserts at 8 before 4 so that the first insertion does not move the second position:
// "ABCDEFGHIJK" becomes "ABCDEFGH-IJK", then "ABCD-EFGH-IJK". The text needs at least 8
// characters, or insert throws std::out_of_range; OnInputText checks the length beforehand.
std::string SettingDialogBuilder::HyphenateUserId(const std::string& text) {
    std::string id = text;
    id.insert(8, Define::HYPHEN);
    id.insert(4, Define::HYPHEN);
    return id;
}

void SettingDialogBuilder::OnInputText(const std::string& text) {
    Log::I("SettingDialog#OnInputText");
    // A wrong length takes the same error path as a failed request, without contacting the server.
    // Only the length is tested here, not the characters.
    if (text.size() != USER_ID_INPUT_LENGTH) {
        OnErrorGetSpecialFlgs();
        return;
    }
    const std::string id = HyphenateUserId(text);
    // Entering the stored id again sends the request at once; a different id has to be confirmed
    // first.
    if (id == UserData::VtId()) {
        RequestSpecialFlgs(id);
        return;
    }
    SimpleDialogBuilder builder;
    builder.SetTitle(TextManager::Get(KEY::LABEL_CONFIRM));
    builder.SetMessage(TextManager::Get(KEY::DESC_CONFIRM_RE_INPUT_VELTRACE_USER_ID));
    // The id is captured by value because the local is gone when the button is pressed.
    builder.SetPositiveButton(TextManager::Get(KEY::LABEL_OK), [self = GetRef<SettingDialogBuilder>(), id] {
        if (SettingDialogBuilder* alive = self.Get()) alive->RequestSpecialFlgs(id);
    });
    builder.SetNegativeButton(TextManager::Get(KEY::LABEL_CANCEL), nullptr);
    builder.Show(*mParent);
}

// The waiting dialog opened here is taken down by both callbacks, OnFinishGetSpecialFlgs and
// OnErrorGetSpecialFlgs.
void SettingDialogBuilder::RequestSpecialFlgs(const std::string& id) {
    ShowNoButtonDialog();
    HttpGetSpecialFlgsHelper::Update(&mCtr->GetRequestRunner(), UserData::UserId(), id,
                                     ListenerHandle<HttpGetSpecialFlgsHelperListener>(*this));
}

void SettingDialogBuilder::OnFinishGetSpecialFlgs(const std::vector<int>& flgs) {
    Log::I("SettingDialog#OnFinishGetSpecialFlgs");
    DismissNoButtonDialog();
    ShowSpecialItems(*mParent, flgs);
    // A bonus may have granted gold coins.
    mCtr->SetCoin(GoldCoinNum());
}

// OnInputText also calls this with no waiting dialog open, which DismissNoButtonDialog tolerates.
void SettingDialogBuilder::OnErrorGetSpecialFlgs() {
    Log::I("SettingDialog#OnErrorGetSpecialFlgs");
    DismissNoButtonDialog();
    ShowError(TextManager::Get(KEY::DESC_GET_SPECIAL_FLGS_ERROR_2), TextManager::Get(KEY::LABEL_OK), nullptr);
}

// The index counts server rows only, starting at 0. A caption without a matching link, or with an
// empty one, is logged and otherwise ignored.
void SettingDialogBuilder::OpenServerLink(int index) {
    if (index < 0 || index >= static_cast<int>(mUrlList.size()) || mUrlList[index].empty()) {
        Log::I("SettingDialog: row " + std::to_string(index) + " has no link");
        return;
    }
    NativeLauncher::Instance().OpenWebPage(mUrlList[index]);
}

void SettingDialogBuilder::ShowError(const std::string& message, const std::string& button,
                                     std::function<void()> action) {
    ShowOneButton(*mParent, TextManager::Get(KEY::LABEL_ERROR), message, button, std::move(action));
}

void SettingDialogBuilder::ShowNoButtonDialog() {
    // A second dialog would overwrite the reference to the first, which could then no longer be
    // dismissed from here.
    if (mNoButtonDialog) return;
    NoButtonDialogBuilder builder;
    builder.SetTitle(TextManager::Get(KEY::LABEL_CONNECTING));
    builder.SetMessage(TextManager::Get(KEY::DESC_PLEASE_WAIT));
    mNoButtonDialog = engine::Ref<NoButtonDialogController>(builder.Show(*mParent));
}

void SettingDialogBuilder::DismissNoButtonDialog() {
    // Get gives null when no dialog was opened or it is already gone. The reset afterwards lets
    // the next ShowNoButtonDialog open a new one.
    if (NoButtonDialogController* dialog = mNoButtonDialog.Get()) dialog->Dismiss();
    mNoButtonDialog.Reset();
}
