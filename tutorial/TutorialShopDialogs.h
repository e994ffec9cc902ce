#pragma once

#include <string>

#include "menu/shop/ShopCoinDialogController.h"
#include "menu/shop/ShopSelectDialogController.h"
#include "tutorial/GuidedDialog.h"

class AbstractBaseCtr;

// Step 5 of the tutorial: the shop entry leads into the guided coin shop; the step counts as done
// only when the coin shop closes after its purchase, and completes when the shop entry closes.
class TutorialShopSelectDialogController : public ShopSelectDialogController {
public:
    void SetAction(GuidedDialog::Action action) { mGuide.SetAction(std::move(action)); }
    bool IsFinishAble() const { return mGuide.IsFinishAble(); }
    OnePointPanelController* GetOnePoint() const { return mGuide.GetOnePoint(); }

    void Start() override;
    void OnClickNormalButton() override;
    void Dismiss() override;

private:
    GuidedDialog mGuide;
};

// The coin shop of step 5: only the lesson's entry (item 2) can be bought, even with too few coins
// (the coins then end at 0); its close after the purchase runs the shop entry's action.
class TutorialShopCoinDialogController : public ShopCoinDialogController {
public:
    static constexpr const char* TALK = "5-3";
    static constexpr int LESSON_ITEM_ID = 2;
    static constexpr float ROW_X = 480.0f;
    // The lesson's entry is the first row once the auto-sell item is owned, else the second (the
    // auto-sell entry comes first while none is owned).
    static constexpr float FIRST_ROW_Y = -42.0f;
    static constexpr float SECOND_ROW_Y = -162.0f;

    void SetAction(GuidedDialog::Action action) { mGuide.SetAction(std::move(action)); }
    bool IsFinishAble() const { return mGuide.IsFinishAble(); }
    float GetYPos() const { return mYPos; }
    OnePointPanelController* GetOnePoint() const { return mGuide.GetOnePoint(); }

    void OnInitAllView() override;
    void OnSetView(BaseData& data) override;
    void OnClickPositiveButton() override;
    void Dismiss() override;

private:
    GuidedDialog mGuide;
    float mYPos = FIRST_ROW_Y;
};

class TutorialShopSelectDialogBuilder {
public:
    // Not owned.
    void SetMenuController(AbstractBaseCtr* ctr) { mCtr = ctr; }
    TutorialShopSelectDialogController& Show(engine::GameObject& parent, GuidedDialog::Action action) const;

private:
    AbstractBaseCtr* mCtr = nullptr;
};

class TutorialShopCoinDialogBuilder {
public:
    void SetTitle(std::string title) { mTitle = std::move(title); }
    // Not owned.
    void SetMenuController(AbstractBaseCtr* ctr) { mCtr = ctr; }
    TutorialShopCoinDialogController& Show(engine::GameObject& parent, GuidedDialog::Action action) const;

private:
    std::string mTitle;
    AbstractBaseCtr* mCtr = nullptr;
};
