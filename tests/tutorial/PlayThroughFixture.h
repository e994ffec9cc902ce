#pragma once

// A player driving the whole game headless against the development server and the shipped data:
// taps through talks, uses the tutorial battle's skill and item when it waits for them, and keeps
// a picture of each milestone in build/screenshots/<prefix>_<n>-<name>.png (mShotPrefix, so that
// runs sharing the fixture keep their pictures apart).
#include <cstdio>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "app/onboarding/OnboardingInstall.h"
#include "app/startup/StartupComponents.h"
#include "data/MyDatabase.h"
#include "data/tables/player/GameTransactionTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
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
#include "ui/InputTextDialogController.h"
#include "ui/TutorialPanelController.h"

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
    }
    void TearDown() override {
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

    template <class Until>
    bool PlayUntil(Until until, int seconds) {
        for (int frame = 0; frame < seconds * 60; ++frame) {
            if (until()) return true;
            PlayFrame();
        }
        return until();
    }

    std::string mShotPrefix = "PlayThrough";
    int mMilestone = 0;
    int mReadFrames = 0;
    bool mItemUsed = false;
};

} // namespace playtest
