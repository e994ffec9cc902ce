#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "menu/base/AbstractBaseCtr.h"
#include "menu/base/PlayDialogFactory.h"
#include "tests/model/clock/ClockFixture.h"

namespace playbasetest {

// Which shared dialog a button asked for, with what it was given.
class RecordingDialogFactory : public PlayDialogFactory {
public:
    struct Call {
        std::string dialog;
        std::string title;
        std::vector<std::string> adapters; // class names, in order
        engine::GameObject* parent = nullptr;
        SlotSetDialogEventListener* listener = nullptr;
    };

    void ShowStatusDialog(engine::GameObject& parent) override {
        mCalls.push_back({"status", "", {}, &parent});
    }
    void ShowLevelUpTalentDialog(engine::GameObject& parent) override {
        mCalls.push_back({"talent", "", {}, &parent});
    }
    void ShowInventoryDialog(engine::GameObject& parent, const std::string& title,
                             std::vector<std::unique_ptr<BaseDataAdapter>> adapters) override;
    void ShowSlotSetDialog(engine::GameObject& parent, const std::string& title,
                           std::unique_ptr<BaseDataAdapter> skillChipAdapter,
                           std::unique_ptr<BaseDataAdapter> itemChipAdapter,
                           SlotSetDialogEventListener& listener) override;
    void ShowAllSellDialog(engine::GameObject& parent, const std::string& title) override {
        mCalls.push_back({"allsell", title, {}, &parent});
    }

    std::vector<Call> mCalls;
};

// A play scene's controller with nothing of its own: it records what the subclass hooks get.
class TestPlayCtr : public AbstractBaseCtr {
public:
    bool IsMenuScene() const override { return mIsMenu; }
    engine::GameObject& GetViewParent() override { return GetGameObject(); }
    void OnClickPauseButton() override { mHooks.push_back("pause"); }
    void OnClickExitButton() override { mHooks.push_back("exit"); }
    void OnClickStageButton() override { mHooks.push_back("stage"); }
    void OnClickTalnetButtonInTutorial() override { mHooks.push_back("talentInTutorial"); }
    bool IsChangeableSlot(int, int) override { return true; }
    void OnSkillChanged(int, const std::optional<SkillChipTransactionData>&) override {}
    void OnItemChanged(int, const std::optional<ItemChipTransactionData>&) override {}

    bool mIsMenu = true;
    std::vector<std::string> mHooks;
};

// The clock test's database, preferences and clock, plus the game's texts, a recording audio
// back-end with the button effects, the recording dialog factory and a play scene on demand: a
// plain background with the shared header and footer under a TestPlayCtr.
class PlayBaseTest : public clocktest::ClockTest {
protected:
    static constexpr const char* NOW = "2027-01-10 12:00:00";

    void SetUp() override;
    void TearDown() override;

    // The scene's controller, started (one frame).
    TestPlayCtr& MakeScene(bool isMenu);
    void SetTutorialFinishDate(const std::string& date);
    void SetStock(int itemId, int64_t num);

    std::vector<std::string> Sounds() const;
    void ClearSounds();
    // The visible text of an object below the header or footer, by its path there.
    std::string HeaderText(const std::string& path) const;
    std::string FooterText(const std::string& path) const;
    void TapHeader(const std::string& path);
    void TapFooter(const std::string& path);

    RecordingDialogFactory mDialogs;
    TestPlayCtr* mCtr = nullptr;
};

} // namespace playbasetest
