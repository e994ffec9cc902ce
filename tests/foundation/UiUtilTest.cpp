/*
 * Checks what SetButton changes on a button, and what it leaves alone, when its text or its action
 * is left out. The fixture gives a test a fresh engine, a scene and a button whose caption sits in
 * a child object. A test then adds listeners that bump local counters, calls SetButton, fires the
 * click event directly and compares the caption and the counters.
 */
#include "foundation/UiUtil.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace {

class ButtonFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Debug::SetConsoleEcho(false);
        mEngine = std::make_unique<engine::Engine>();
        engine::SceneManager::CreateEmptyScene("Test");
        engine::GameObject& root = engine::GameObject::Create("Button");
        mButton = &root.AddComponent<engine::Button>();
        mCaption = &engine::GameObject::Create("Text", &root).AddComponent<engine::Text>();
        mCaption->SetText("元の文字");
    }
    void TearDown() override {
        // The button and the caption belong to the engine's scene, so both raw pointers dangle
        // from here on.
        mEngine.reset();
        // The echo switch is static and outlives the engine, so it is turned back on for tests
        // that run later.
        engine::Debug::SetConsoleEcho(true);
    }
    std::unique_ptr<engine::Engine> mEngine;
    engine::Button* mButton = nullptr;
    engine::Text* mCaption = nullptr;
};

TEST_F(ButtonFixture, TextAndActionReplaceCaptionAndEveryListener) {
    int old = 0;
    int now = 0;
    mButton->AddClickListener([&] { ++old; });
    mButton->AddClickListener([&] { ++old; });
    // Two earlier listeners show that the whole list goes, not just its last entry: old stays 0
    // while now reaches 1.
    UiUtil::SetButton(*mButton, std::string("決定"), [&] { ++now; });
    mButton->OnClick().Invoke();
    EXPECT_EQ(mCaption->GetText(), "決定");
    EXPECT_EQ(old, 0);
    EXPECT_EQ(now, 1);
}

TEST_F(ButtonFixture, NoTextKeepsTheCaptionAndStillReplacesListeners) {
    int old = 0;
    int now = 0;
    mButton->AddClickListener([&] { ++old; });
    UiUtil::SetButton(*mButton, std::nullopt, [&] { ++now; });
    mButton->OnClick().Invoke();
    EXPECT_EQ(mCaption->GetText(), "元の文字");
    EXPECT_EQ(old, 0);
    EXPECT_EQ(now, 1);
    // A count of 1 shows that the old listener is gone from the list and the new one was added
    // once.
    EXPECT_EQ(mButton->OnClick().ListenerCount(), 1);
}

TEST_F(ButtonFixture, TextAloneLeavesListeners) {
    int clicks = 0;
    mButton->AddClickListener([&] { ++clicks; });
    UiUtil::SetButton(*mButton, std::string("閉じる"));
    mButton->OnClick().Invoke();
    EXPECT_EQ(mCaption->GetText(), "閉じる");
    EXPECT_EQ(clicks, 1);
}

} // namespace
