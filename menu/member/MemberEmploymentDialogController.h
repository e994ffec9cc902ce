#pragma once

#include <memory>

#include "data/tables/master/MemberMasterData.h"
#include "data/tables/player/MemberTransactionData.h"
#include "menu/member/NewMemberDialogControllerEventListener.h"
#include "ui/AbstractBaseManuDialogController.h"

namespace engine {
class Button;
class Text;
} // namespace engine
class AbstractBaseCtr;

// Recruits one party member for 500 of each of the six element materials: the member is drawn by
// weight from the member master rows of kind 1 with three random options, and the new row and the
// spent materials are written in one database transaction before the newcomer is presented. The
// dialog stays open, so the player may recruit again while the materials last.
// Template references: those of AbstractBaseManuDialogController, message, normalButton.
class MemberEmploymentDialogController : public AbstractBaseManuDialogController,
                                         public NewMemberDialogControllerEventListener {
public:
    static constexpr int MIN_HEIGHT = 490;
    static constexpr int MEMBER_KIND = 1;
    static constexpr int OPTION_NUM = 3;
    static constexpr float OPTION_CLS_COEF = 0.2f;

    void Bind(engine::Binder& binder) override;
    void Start() override;
    int GetMinHeight() const override { return MIN_HEIGHT; }
    // The recruitment dialog has no help.
    void OnClickHelpButton() override {}

    // Not owned; the scene controller of the menu.
    void SetMenuController(AbstractBaseCtr* ctr) { mCtr = ctr; }
    AbstractBaseCtr* GetMenuController() const { return mCtr; }

    void OnClickNormalButton();

    // The drawn master row; a master without a drawable row of kind 1 is a data fault and throws.
    virtual MemberMasterData GetRandomData();
    void OnShow() override {}
    void OnDismiss() override {}

    // Draws the options, then inserts the member and takes the price from each element material in
    // one transaction. A refused write leaves the members, the stored and cached materials and the
    // footers as they were, and the error goes on.
    static MemberTransactionData Employ(const MemberMasterData& master);

protected:
    engine::Text* mMessage = nullptr;
    engine::Button* mNormalButton = nullptr;

private:
    AbstractBaseCtr* mCtr = nullptr;
};
