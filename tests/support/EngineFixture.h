#pragma once

#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

namespace testsupport {

// GoogleTest fixture around a TestEngine: every test gets its own engine and temporary folders.
class EngineFixture : public ::testing::Test {
protected:
    TestEngine& Env() { return *mEnv; }
    void Step(float dt = TestEngine::FRAME) { mEnv->Step(dt); }
    void Step(float dt, float unscaledDt) { mEnv->Step(dt, unscaledDt); }
    void StepFrames(int frames, float dt = TestEngine::FRAME) { mEnv->StepFrames(frames, dt); }
    int ExceptionCount() const { return mEnv->CountOf(engine::LogKind::Exception); }

    void SetUp() override { mEnv = std::make_unique<TestEngine>(); }
    void TearDown() override { mEnv.reset(); }

private:
    std::unique_ptr<TestEngine> mEnv;
};

} // namespace testsupport
