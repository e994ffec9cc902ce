/*
 * Leaves scene name and action in LoadingCtr's statics before the fade starts, so the loading
 * scene finds them; without a fader they stay set and no scene change begins.
 */
#include "menu/stage/LoadingHandOver.h"

#include "foundation/Log.h"
#include "foundation/Define.h"
#include "foundation/FadeManager.h"
#include "foundation/LoadingCtr.h"

void LoadViaLoadingScene(std::string scene, std::function<void()> action) {
    LoadingCtr::sNextSceneName = std::move(scene);
    LoadingCtr::sAction = std::move(action);
    if (FadeManager* fader = FadeManager::Instance()) {
        fader->LoadLevel(Define::SCENE_LOADING, 1.0f);
    } else {
        Log::E("LoadViaLoadingScene: no FadeManager; staying in this scene");
    }
}
