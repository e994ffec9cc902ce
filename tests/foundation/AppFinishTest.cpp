/*
 * Checks how a request to finish the application is routed. With an implementation registered,
 * Finish hands the call over and does not quit by itself; with none, it requests the quit after a
 * short delay. The fixture supplies the component and the panel that Finish needs, and the engine
 * must be stepped for the delay to run.
 */
#include "foundation/IAppFinishDialogManager.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Application.h"
#include "foundation/BaseBehaviour.h"

namespace {

class Host : public BaseBehaviour {};

// Stands in for the start-up services' quit sequence.
class RecordingAppFinish : public IAppFinishDialogManager {
public:
    void AppFinish(BaseBehaviour& component, engine::GameObject& parent) override {
        ++mCalls;
        mComponent = &component;
        mParent = &parent;
    }
    int mCalls = 0;
    BaseBehaviour* mComponent = nullptr;
    engine::GameObject* mParent = nullptr;
};

class AppFinishFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Debug::SetConsoleEcho(false);
        mEngine = std::make_unique<engine::Engine>();
        engine::SceneManager::CreateEmptyScene("Test");
        mHost = &engine::GameObject::Create("host").AddComponent<Host>();
        mPanel = &engine::GameObject::Create("panel");
    }
    void TearDown() override {
        // The registered object is a local of the test body and is already destroyed here, so the
        // pointer must be dropped before anything can use it.
        IAppFinishDialogManager::SetInstance(nullptr);
        mEngine.reset();
        // The quit request belongs to the application, not the engine; left set, it would fail the
        // next test's first check.
        engine::Application::Reset();
        engine::Debug::SetConsoleEcho(true);
    }
    std::unique_ptr<engine::Engine> mEngine;
    Host* mHost = nullptr;
    engine::GameObject* mPanel = nullptr;
};

TEST_F(AppFinishFixture, GoesThroughTheRegisteredImplementation) {
    RecordingAppFinish finish;
    IAppFinishDialogManager::SetInstance(&finish);
    IAppFinishDialogManager::Finish(*mHost, *mPanel);
    EXPECT_EQ(finish.mCalls, 1);
    EXPECT_EQ(finish.mComponent, mHost);
    EXPECT_EQ(finish.mParent, mPanel);
    // Longer than the 0.15 s within which the fallback quits, so a fallback running beside the
    // implementation would show up.
    mEngine->Step(0.2f);
    EXPECT_FALSE(engine::Application::IsQuitRequested());
}

TEST_F(AppFinishFixture, WithoutImplementationStillQuitsAfterTheDelay) {
    IAppFinishDialogManager::Finish(*mHost, *mPanel);
    EXPECT_FALSE(engine::Application::IsQuitRequested());
    mEngine->Step(0.05f);
    EXPECT_FALSE(engine::Application::IsQuitRequested());
    // The request must come after 0.05 s and by 0.15 s in total.
    mEngine->Step(0.05f);
    mEngine->Step(0.05f);
    EXPECT_TRUE(engine::Application::IsQuitRequested());
}

} // namespace
