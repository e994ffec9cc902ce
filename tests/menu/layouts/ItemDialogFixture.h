#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "menu/layouts/AbstractPowerUpMenuDialogController.h"
#include "menu/layouts/IViewLayoutController.h"
#include "tests/menu/MenuFixture.h"

namespace menutest {

// A detail view that writes down what it was asked to show.
class RecordingView : public engine::Component, public IViewLayoutController {
public:
    void InitLayout() override { mCalls.push_back("init"); }
    void SetView(BaseData& data) override;
    std::vector<std::string> mCalls;
};

// The smallest power-up dialog: it records what its selected layout reports and shows a count
// the test sets.
class TestItemDialog : public AbstractPowerUpMenuDialogController {
public:
    void OnSetView(BaseData& data) override;
    void OnInitAllView() override;
    void OnClickHelpButton() override {}
    int64_t GetNeedItemNum() override { return mNeedItemNum; }

    std::vector<std::string> mReports;
    int64_t mNeedItemNum = 0;
};

// Owned equipment in two kinds, listed by a dialog of two tabbed layouts (the shipped layout
// template with a recording detail view) over equipment adapters.
class ItemDialogTest : public MenuFixture {
protected:
    static constexpr int SWORD_COUNT = 12;
    static constexpr int FIRST_ARMOUR_ID = SWORD_COUNT + 1;

    void SeedOwned(SqliteDatabase& db) override;

    // Shows the dialog and runs the frame in which it and its layouts start.
    TestItemDialog& Show(int layoutCount = 2);
    TabTableAndViewLayout& Layout(int index);
    RecordingView& View(int index);
    std::string TabRowName() const;
    // Taps tab `index` of the row of mKind of layout `layout`.
    void TapTab(int layout, int index);
    // The stored lock flag of an owned equipment row.
    int StoredLockFlg(int id);

    TestItemDialog* mDialog = nullptr;
    // What Show lists: the kind and adapters of every layout, and whether the layouts keep the
    // shipped detail view instead of the recording one.
    MenuDialogKind mKind = MenuDialogKind::EQUIP;
    std::function<std::shared_ptr<BaseDataAdapter>()> mMakeAdapter;
    bool mShippedView = false;
};

} // namespace menutest
