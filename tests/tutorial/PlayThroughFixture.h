#pragma once

// A player driving the whole game headless against the development server and the shipped data:
// taps through talks, uses the tutorial battle's skill and item when it waits for them, and keeps
// a picture of each milestone in build/screenshots/<prefix>_<n>-<name>.png (mShotPrefix, so that
// runs sharing the fixture keep their pictures apart).
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/onboarding/OnboardingInstall.h"
#include "app/startup/StartupComponents.h"
#include "data/MyDatabase.h"
#include "data/tables/player/GameTransactionTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/Stopwatch.h"
#include "engine/render/UiRenderer.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UiHarness.h"
#include "foundation/Define.h"
#include "foundation/TextManager.h"
#include "menu/base/PlayDialogFactory.h"
#include "menu/mainmenu/MainMenuCtr.h"
#include "menu/mainmenu/MainMenuInstall.h"
#include "tests/app/startup/StartupFixture.h"
#include "tutorial/TutorialComponents.h"
#include "battle/buttons/ItemButtonController.h"
#include "battle/buttons/SkillButtonController.h"
#include "battle/views/EnemyActorController.h"
#include "data/save/UserData.h"
#include "engine/platform/Random.h"
#include "tests/tutorial/SeededRandom.h"
#include "tutorial/TutorialBattleCtr.h"
#include "engine/ui/PointerInput.h"
#include "engine/ui/UiTree.h"
#include "menu/layouts/AbstractTabTableAndViewDialogController.h"
#include "menu/layouts/TabTableAndViewLayout.h"
#include "model/items/BaseData.h"
#include "data/sqlite/DbColumn.h"
#include "engine/platform/PreferenceStore.h"
#include "menu/base/FooterPanel.h"
#include "menu/member/NewMemberDialogController.h"
#include "model/clock/TimeManager.h"
#include "tutorial/TutorialAllMenuStateMain.h"
#include "tutorial/TutorialLevelUpDialogController.h"
#include "tutorial/TutorialLevelUpTalentDialogController.h"
#include "tutorial/TutorialMemberDialogs.h"
#include "tutorial/TutorialShopDialogs.h"
#include "ui/InputTextDialogController.h"
#include "ui/OnePointPanelController.h"
#include "ui/SerifData.h"
#include "ui/SerifDataLoader.h"
#include "engine/ui/Text.h"
#include "ui/TutorialPanelController.h"
#include "ui/TutorialPanelWindow.h"

namespace playtest {

using engine::UiHarness;
using tutorialtest::SeededRandom;
using Key = TextManager::KEY;

class PlayThroughFixture : public startuptest::StartupFixture {
protected:
    void SetUp() override {
        StartupFixture::SetUp();
        // The real menu scene, not the start-up tests' stand-in.
        std::filesystem::remove(Env().AssetsDir() / "Scenes" / "MainMenu.json");
        InstallOnboarding();
        InstallMainMenu();
        RegisterTutorialComponents();
        // The game clock books its minutes (stamina, the quest offers) by a stopwatch; counted in
        // the frames the run steps, they come at the same moment of every run however loaded the
        // machine is.
        engine::Stopwatch::SetSource([] {
            return std::chrono::nanoseconds(static_cast<int64_t>(engine::Time::RealTimeSinceStart() * 1e9));
        });
    }
    void TearDown() override {
        engine::Stopwatch::UseSystemSource();
        PlayDialogFactory::Set(nullptr);
        StartupFixture::TearDown();
    }

    void Milestone(const std::string& name) {
        StepFrames(45);
        char file[128];
        std::snprintf(file, sizeof file, "%s_%02d-%s.png", mShotPrefix.c_str(), ++mMilestone, name.c_str());
        const std::filesystem::path dir = std::filesystem::path(GAME_BUILD_DIR) / "screenshots";
        std::filesystem::create_directories(dir);
        engine::UiRenderer::SaveScreenshot((dir / file).string());
    }

    // Waits until `text` is on screen, lets the dialog's backdrop settle, and taps `tap` (if any).
    void SeeAndTap(const std::string& text, const std::string& tap = "") {
        ASSERT_TRUE(RunUntil([&] { return TextShown(text); })) << "never shown: " << text;
        StepFrames(35);
        if (!tap.empty()) {
            TapText(tap);
            StepOne();
        }
    }

    static InputTextDialogController* TopInput() {
        InputTextDialogController* top = nullptr;
        for (engine::GameObject* root : engine::SceneManager::GetRootObjects())
            for (auto* dialog : root->GetComponentsInChildren<InputTextDialogController>())
                if (!dialog->IsFinish()) top = dialog;
        return top;
    }

    // A new player's first start: the choice, the terms, no partner game, the name.
    void FirstStart(const std::string& name) {
        // The game loads its texts in its first scenes.
        ASSERT_TRUE(RunUntilScene("Title"));
        SeeAndTap(TextManager::Get(Key::LABEL_FIRST_SELECT));
        Milestone("first-start");
        TapText(TextManager::Get(Key::LABEL_FIRST_START));
        StepOne();
        SeeAndTap(TextManager::Get(Key::LABEL_USER_TERMS));
        Milestone("terms");
        TapText(TextManager::Get(Key::LABEL_AGREE));
        StepOne();
        SeeAndTap("連携特典のご案内", TextManager::Get(Key::LABEL_NO));
        SeeAndTap(TextManager::Get(Key::LABEL_INPUT_CHARA_NAME));
        InputTextDialogController* input = TopInput();
        ASSERT_NE(input, nullptr);
        input->GetInputField()->SetText(name);
        StepOne();
        Milestone("name");
        TapText(TextManager::Get(Key::LABEL_OK));
        StepOne();
        SeeAndTap("「" + name + "」でよろしいですか？", TextManager::Get(Key::LABEL_OK));
    }

    static engine::GameObject* TalkPanel() {
        for (engine::GameObject* root : engine::SceneManager::GetRootObjects())
            if (auto* talk = root->GetComponentInChildren<TutorialPanelController>())
                return &talk->GetGameObject();
        return nullptr;
    }

    // One frame of a player who reads each line for a moment and taps on; in the tutorial battle
    // it uses the skill when the floor waits for it and the item once the items are unlocked.
    void PlayFrame() {
        StepOne();
        if (engine::GameObject* talk = TalkPanel()) {
            RecordTalk(*talk->GetComponent<TutorialPanelController>());
            if (++mReadFrames >= 24) {
                mReadFrames = 0;
                if (engine::GameObject* touch = talk->Find("TouchPanel")) UiHarness::Tap(*touch);
            }
            return;
        }
        auto* battle = engine::SceneManager::FindObjectOfType<TutorialBattleCtr>();
        if (battle == nullptr || battle->GetSkillButtons().empty() || battle->GetItemButtons().empty())
            return;
        SkillButtonController& skill = *battle->GetSkillButtons().front();
        if (battle->GetNowFloor() == TutorialBattleCtr::SKILL_FLOOR && !battle->IsTicking() &&
            !skill.IsForceDisable() && !skill.IsCooltime() && battle->GetEnemyActorController().IsAlive())
            UiHarness::Tap(skill.GetGameObject());
        ItemButtonController& item = *battle->GetItemButtons().front();
        if (battle->GetNowFloor() == TutorialBattleCtr::ITEM_FLOOR && !item.IsForceDisable() && !mItemUsed) {
            mItemUsed = true;
            UiHarness::Tap(item.GetGameObject());
        }
    }

    // What the player looks for on screen: a control, found anew each frame (dialogs come and go).
    using Target = std::function<engine::GameObject*()>;

    static Target At(std::string path) {
        return [path] { return UiHarness::Find(path); };
    }
    // The live (not closing) component of type T shown last, or nullptr.
    template <class T>
    static T* Live() {
        T* last = nullptr;
        for (engine::GameObject* root : engine::UiTree::RootsInDrawOrder())
            for (T* found : root->GetComponentsInChildren<T>())
                if (!found->GetGameObject().IsMarkedForDestroy()) last = found;
        return last;
    }
    // `path` inside the live dialog of type T.
    template <class T>
    static Target In(std::string path) {
        return [path]() -> engine::GameObject* {
            T* dialog = Live<T>();
            return dialog == nullptr ? nullptr : dialog->GetGameObject().Find(path);
        };
    }
    // The row of the live dialog's list that shows the item `is` picks.
    template <class T>
    static Target Row(std::function<bool(const BaseData&)> is) {
        return [is]() -> engine::GameObject* {
            T* dialog = Live<T>();
            if (dialog == nullptr) return nullptr;
            TabTableAndViewLayout& layout = dialog->GetSelectedLayout();
            const auto& items = layout.GetItemDataList();
            for (auto* cell : layout.GetTableView().GetCells()) {
                const auto index = static_cast<std::size_t>(cell->DataIndex);
                if (cell->GetGameObject().IsActiveInHierarchy() && index < items.size() && is(*items[index]))
                    return &cell->GetGameObject();
            }
            return nullptr;
        };
    }

    // The pointing hand drawn on top, the one a player follows.
    static OnePointPanelController* TopHint() { return Live<OnePointPanelController>(); }

    // Where a player taps for the hand: between the spots its tip bobs between.
    static engine::Vector2 TapPointOf(const OnePointPanelController& hint) {
        const auto corners = hint.GetGameObject().Rect().GetWorldCorners();
        const float half = OnePointPanelController::DISTANCE / 2.0f;
        return (corners[0] + corners[2]) * 0.5f + hint.GetPosition() + engine::Vector2{half, -half};
    }

    static bool IsWithin(const engine::GameObject* object, const engine::GameObject* ancestor) {
        for (; object != nullptr; object = object->GetParent())
            if (object == ancestor) return true;
        return false;
    }

    static std::string DescribeHand() {
        OnePointPanelController* hint = TopHint();
        if (hint == nullptr) return "no hand on screen";
        const engine::Vector2 point = TapPointOf(*hint);
        engine::GameObject* hit = engine::PointerInput::Raycast(point);
        return "the hand points at (" + std::to_string(point.x) + ", " + std::to_string(point.y) + "), on " +
               (hit == nullptr ? std::string("nothing") : hit->GetPath());
    }

    // Plays on (talks read and tapped through) until the hand has rested on `target` for a moment
    // with nothing in between, then taps where it points: the tap lands on whatever is on top there,
    // so a hand beside its control or over a covered one never gets the player on.
    // A milestone picture is taken while the hand rests there, before the tap.
    void TapHinted(const Target& target, const std::string& what, const std::string& milestone = "") {
        if (HasFatalFailure()) return; // a step missed before: the rest of the walk would only wait
        int steady = 0;
        for (int frame = 0; frame < 60 * 60; ++frame) {
            PlayFrame();
            OnePointPanelController* hint = TalkPanel() == nullptr ? TopHint() : nullptr;
            engine::GameObject* control = target();
            const bool onIt = hint != nullptr && control != nullptr &&
                              IsWithin(engine::PointerInput::Raycast(TapPointOf(*hint)), control);
            steady = onIt ? steady + 1 : 0;
            if (steady >= 30) {
                if (!milestone.empty()) Milestone(milestone);
                hint = TopHint();
                ASSERT_NE(hint, nullptr) << "the hand went away from " << what;
                UiHarness::Tap(TapPointOf(*hint));
                StepOne();
                return;
            }
        }
        FAIL() << "the hand never rested on " << what << "; " << DescribeHand();
    }

    // The hub's quest button, quest `step` of the tutorial list and its start.
    void StartTutorialQuest(int step) {
        const std::string list = "Canvas/ViewParent/TutorialQuestSelectDialog/Panel/";
        const std::string stage =
            step <= 4 ? "Stages/Panel1/Stage" + std::to_string(step) : "Stages/Panel2/Stage1";
        TapHinted(At("Canvas/Menu/Background/Panel1/Button5"), "the quest button");
        TapHinted(At(list + stage), "quest " + std::to_string(step));
        if (step == 1) Milestone("tutorial-quests");
        TapHinted(At(list + "PositiveButton"), "the start button");
    }

    static constexpr const char* PANEL1 = "Canvas/Menu/Background/Panel1/";
    static constexpr const char* PANEL2 = "Canvas/Menu/Background/Panel2/";
    static constexpr const char* BACK = "Canvas/Menu/Background/BackButton";

    static MainMenuCtr* Menu() { return Live<MainMenuCtr>(); }
    static bool InHub() {
        MainMenuCtr* menu = Menu();
        return menu != nullptr && menu->GetState() == &TutorialAllMenuStateMain::Instance();
    }
    static Target FooterTalentButton() {
        return []() -> engine::GameObject* {
            MainMenuCtr* menu = Menu();
            return menu == nullptr ? nullptr : menu->GetFooterPanel().GetGameObject().Find("TalentButton");
        };
    }
    static int64_t Scalar(const std::string& sql) {
        DataTable table = MyDatabase::Instance().GetDb()->ExecuteQuery(sql, {});
        return table.RowCount() == 0 ? -1 : DbColumn::GetInt64Value(table[0], "value");
    }

    static std::string FirstLineOf(const char* script) {
        for (const SerifData& line : SerifDataLoader::Load(script))
            if (line.side != SerifData::SIDE_MARKER) return line.text;
        return {};
    }

    // Back in the hub after a step, its flag cleared, no reward left pending, and the guide
    // introducing the next step with `talk`.
    void BackInTheHubWith(bool (*pending)(), const char* talk, const std::string& milestone) {
        ASSERT_TRUE(PlayUntil([&] { return InHub() && !pending(); }, 30)) << "not back in the hub";
        EXPECT_FALSE(UserData::TutorialNeedReward());
        const std::string line = FirstLineOf(talk);
        ASSERT_TRUE(PlayUntil([&] { return TextShown(line); }, 10)) << "the hub's talk " << talk;
        Milestone(milestone);
    }

    // Step 2: the starter weapon one level up in the guided level-up.
    void PlayEquipmentLevelUp() {
        using Dialog = TutorialLevelUpDialogController;
        StartTutorialQuest(2);
        TapHinted(At(std::string(PANEL1) + "Button1"), "the equipment button");
        TapHinted(At(std::string(PANEL2) + "Button2"), "the level-up button");
        TapHinted(
            Row<Dialog>([](const BaseData& item) { return item.GetMasterId() == Dialog::LESSON_MASTER_ID; }),
            "the starter weapon");
        TapHinted(In<Dialog>("Panel/ButtonPanel1/PowerUpButton"), "the one-step level-up", "level-up");
        TapHinted(In<Dialog>("Panel/ButtonPanel1/CloseButton"), "the level-up's close button");
        TapHinted(At(BACK), "the back button", "level-up-done");
        BackInTheHubWith(&UserData::Tutorial2, "3-1", "hub-talents-next");
        EXPECT_EQ(Scalar("SELECT level AS value FROM EquipItemTransaction WHERE itemId = 21;"), 1);
    }

    // Step 3: HP, STR and VIT one level each in the guided talents.
    void PlayTalents() {
        using Dialog = TutorialLevelUpTalentDialogController;
        StartTutorialQuest(3);
        TapHinted(FooterTalentButton(), "the footer's talent button");
        for (int talent : {Dialog::HP_TALENT, Dialog::STR_TALENT, Dialog::VIT_TALENT}) {
            const std::string name = "talent " + std::to_string(talent);
            TapHinted(Row<Dialog>([talent](const BaseData& item) { return item.GetItemId() == talent; }),
                      name);
            TapHinted(In<Dialog>("Panel/ButtonPanel/PowerUpButton"), name + "'s one level",
                      talent == Dialog::VIT_TALENT ? "talents" : "");
        }
        TapHinted(In<Dialog>("Panel/ButtonPanel/CloseButton"), "the talents' close button");
        BackInTheHubWith(&UserData::Tutorial3, "4-1", "hub-member-next");
        EXPECT_EQ(
            Scalar("SELECT COUNT(*) AS value FROM PassiveSkillTransaction WHERE skillId IN (1, 3, 4) AND "
                   "level = 1;"),
            3);
    }

    // Step 4: the first member recruited and put into a party slot.
    void PlayRecruitmentAndFormation() {
        using Recruitment = TutorialMemberEmploymentDialogController;
        using Formation = TutorialMemberFormationDialogController;
        StartTutorialQuest(4);
        TapHinted(At(std::string(PANEL1) + "Button4"), "the member button");
        TapHinted(At(std::string(PANEL2) + "Button1"), "the recruitment button");
        TapHinted(In<Recruitment>("Panel/NormalButton"), "the recruitment");
        TapHinted(In<NewMemberDialogController>("Panel/MainPanel/PositiveButton"), "the newcomer's OK",
                  "newcomer");
        TapHinted(In<Recruitment>("Panel/CloseButton"), "the recruitment's close button");
        TapHinted(At(std::string(PANEL2) + "Button2"), "the formation button");
        TapHinted(
            Row<Formation>([](const BaseData& m) { return m.GetMasterId() == Formation::LESSON_MEMBER_ID; }),
            "the newcomer's row");
        TapHinted(In<Formation>("Panel/ButtonPanel/SetUnsetButton"), "the set button");
        TapHinted(In<Formation>("Panel/Layout/Slots/Slot1"), "the first slot", "formation");
        TapHinted(In<Formation>("Panel/ButtonPanel/CloseButton"), "the formation's close button");
        TapHinted(At(BACK), "the back button");
        BackInTheHubWith(&UserData::Tutorial4, "5-1", "hub-shop-next");
        EXPECT_EQ(Scalar("SELECT COUNT(*) AS value FROM MemberTransaction WHERE memberId = 1 AND slotId <> " +
                         std::to_string(Define::NO_SLOT) + ";"),
                  1);
    }

    // Step 5: the lesson's stones bought once in the guided coin shop.
    void PlayCoinShop() {
        using Entry = TutorialShopSelectDialogController;
        using Shop = TutorialShopCoinDialogController;
        StartTutorialQuest(5);
        // The guide shows where the coins are while it talks about them.
        ASSERT_TRUE(PlayUntil([] { return TalkPanel() != nullptr && TopHint() != nullptr; }, 30))
            << "no hand on the coins during the talk";
        Milestone("shop-coins");
        TapHinted(At(std::string(PANEL1) + "Button6"), "the shop button");
        TapHinted(In<Entry>("Panel/NormalButton"), "the coin shop");
        TapHinted(Row<Shop>([](const BaseData& entry) { return entry.GetItemId() == Shop::LESSON_ITEM_ID; }),
                  "the lesson's entry");
        TapHinted(In<Shop>("Panel/ButtonPanel/ExchangeButton"), "the exchange", "coin-shop");
        TapHinted(In<Shop>("Panel/ButtonPanel/CloseButton"), "the coin shop's close button");
        TapHinted(In<Entry>("Panel/CloseButton"), "the shop's close button");
        ASSERT_TRUE(PlayUntil([] { return InHub() && !UserData::Tutorial5(); }, 30)) << "not back in the hub";
    }

    // The farewell: the guide's last talk, four notices, and the ordinary menu loaded again.
    void PlayFarewell() {
        const Key titles[] = {Key::LABEL_TUTORIAL_FINISH_1, Key::LABEL_TUTORIAL_FINISH_2,
                              Key::LABEL_TUTORIAL_FINISH_3, Key::LABEL_TUTORIAL_FINISH_4};
        for (Key title : titles) {
            ASSERT_TRUE(PlayUntil([&] { return TextShown(TextManager::Get(title)); }, 60))
                << "never shown: " << TextManager::Get(title);
            StepFrames(35);
            if (title == Key::LABEL_TUTORIAL_FINISH_2) Milestone("farewell");
            TapText(TextManager::Get(Key::LABEL_OK));
            StepOne();
        }
        ASSERT_NE(Menu(), nullptr);
        const engine::Ref<MainMenuCtr> tutorialMenu = Menu()->GetRef<MainMenuCtr>();
        ASSERT_TRUE(PlayUntil([&] { return !tutorialMenu.IsAlive() && Menu() != nullptr; }, 30))
            << "the menu was not loaded again";
    }

    // Every line the talk windows showed, in the order they came (a line once, however long it stays).
    void RecordTalk(const TutorialPanelController& talk) {
        const TutorialPanelWindow* windows[] = {&talk.GetLeftWindow(), &talk.GetRightWindow()};
        for (int side = 0; side < 2; ++side) {
            const TutorialPanelWindow& window = *windows[side];
            if (!window.GetGameObject().IsActiveInHierarchy() || window.GetText() == nullptr) continue;
            const std::string line = window.GetText()->GetVisibleText();
            if (line.empty() || (talk.GetGameObject().GetRef() == mTalkSeen && line == mLastLine[side]))
                continue;
            mTalkSeen = talk.GetGameObject().GetRef();
            mLastLine[side] = line;
            mTalkLines.push_back(line);
        }
    }

    // The talks `scripts` were all read, line by line, in this order, since the last check.
    void ExpectTalked(const std::vector<const char*>& scripts) {
        std::size_t at = 0;
        for (const char* script : scripts) {
            for (const SerifData& line : SerifDataLoader::Load(script)) {
                if (line.side == SerifData::SIDE_MARKER) continue;
                const auto found = std::find(mTalkLines.begin() + static_cast<std::ptrdiff_t>(at),
                                             mTalkLines.end(), line.text);
                ASSERT_TRUE(found != mTalkLines.end()) << "talk " << script << " never showed: " << line.text;
                at = static_cast<std::size_t>(found - mTalkLines.begin()) + 1;
            }
        }
        mTalkLines.clear();
    }

    template <class Until>
    bool PlayUntil(Until until, int seconds) {
        if (HasFatalFailure()) return false;
        for (int frame = 0; frame < seconds * 60; ++frame) {
            if (until()) return true;
            PlayFrame();
        }
        return until();
    }

    std::string mShotPrefix = "PlayThrough";
    int mMilestone = 0;
    int mReadFrames = 0;
    std::vector<std::string> mTalkLines;
    engine::Ref<engine::GameObject> mTalkSeen;
    std::string mLastLine[2];
    bool mItemUsed = false;
};

} // namespace playtest
