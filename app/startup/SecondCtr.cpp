/*
 * Starts the game clock, then checks it once a frame in a coroutine and loads the opening when it
 * runs.
 */
#include "app/startup/SecondCtr.h"

#include "engine/core/SceneManager.h"
#include "foundation/Define.h"
#include "foundation/Log.h"
#include "model/clock/TimeManager.h"

void SecondCtr::Start() {
    Log::I("SecondCtr Start");
    if (TimeManager* clock = TimeManager::Instance()) {
        clock->StartManager();
    } else {
        Log::E("SecondCtr: the game clock is missing from the first scene");
    }
    // Captures nothing: the lambda is a temporary, so a capture read after the first co_await
    // would dangle.
    StartTask([]() -> engine::Task {
        for (;;) {
            TimeManager* clock = TimeManager::Instance();
            if (clock != nullptr && clock->IsRun()) break;
            co_await engine::NextFrame();
        }
        Log::I("SecondCtr End");
        engine::SceneManager::LoadScene(Define::SCENE_OPENING);
    }());
}
