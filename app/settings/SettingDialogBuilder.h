#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/server/HttpGetSpecialFlgsHelper.h"
#include "app/takeover/DataTakeoverHelper.h"
#include "engine/core/Ref.h"
#include "foundation/BaseBehaviour.h"
#include "ui/InputTextDialogEventListener.h"
#include "ui/TableViewDialogEventListener.h"

namespace engine {
class GameObject;
}
class NoButtonDialogController;
class SettingDialogHost;

// The settings list of the play scenes: volume, user information, device change, review, contact
// and the partner-game id check (restricted mode keeps volume, review and contact), then the
// server's link rows. It carries out every row and is the listener of the id input, the partner
// flags request and both halves of the takeover. It lives on the list's root, so it ends with the
// list; a reply that comes after that is dropped.
class SettingDialogBuilder : public BaseBehaviour,
                             public TableViewDialogEventListener,
                             public InputTextDialogEventListener,
                             public HttpGetSpecialFlgsHelperListener,
                             public DataTakeoverStartEventListener,
                             public DataTakeoverFinishEventListener {
public:
    static constexpr int EMBEDDING_MENU_NUM = 6;
    static constexpr int EMBEDDING_MENU_NUM_RESTRICTED = 3;
    static constexpr std::size_t USER_ID_INPUT_LENGTH = 11;

    // Shows the partner bonuses for a set of server flags and runs the action after. The bonus
    // screen is not part of this library; until one is set, the request is logged.
    using SpecialItemsShower = std::function<void(engine::GameObject& parent, const std::vector<int>& flgs,
                                                  std::function<void()> action)>;
    static void SetSpecialItemsShower(SpecialItemsShower shower);

    static SettingDialogBuilder& Show(SettingDialogHost& ctr, engine::GameObject& parent);

    // The captions in list order for the current mode.
    std::vector<std::string> BuildCaptions();

    void OnClickTableViewItem(int index) override;
    void OnInputText(const std::string& text) override;
    void OnFinishGetSpecialFlgs(const std::vector<int>& flgs) override;
    void OnErrorGetSpecialFlgs() override;
    void OnDataTakeoverStart() override;
    void OnDataTakeoverStartError() override;
    void OnDataTakeoverFinish() override;
    void OnDataTakeoverAlreadyFinished() override;
    void OnDataTakeoverFinishError() override;

    // ABCDEFGHIJK -> ABCD-EFGH-IJK.
    static std::string HyphenateUserId(const std::string& text);

private:
    enum class Row { VOLUME, USER_INFO, DATA_TAKEOVER, REVIEW, CONTACT, PARTNER_ID, SERVER };

    Row RowOf(int index) const;
    // True when the row may not run here: the tutorial's lock first, then the menu-only rule.
    bool IsBlocked(Row row);
    void ShowUserInfo();
    void ConfirmDataTakeover();
    void StartDataTakeover();
    void FinishDataTakeover();
    void ShowReview();
    void CheckPartnerId();
    void RequestSpecialFlgs(const std::string& id);
    void OpenServerLink(int index);
    void ShowError(const std::string& message, const std::string& button, std::function<void()> action);
    void ShowNoButtonDialog();
    void DismissNoButtonDialog();

    std::vector<std::string> mUrlList;
    int mEmbeddingMenuNum = EMBEDDING_MENU_NUM;
    SettingDialogHost* mCtr = nullptr;
    engine::GameObject* mParent = nullptr;
    engine::Ref<NoButtonDialogController> mNoButtonDialog;
};
