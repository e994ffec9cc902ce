/*
 * Shows the failure message of a reincarnation once the main menu is visible. ShowInNextScene
 * creates a canvas object that survives the scene change, and its Update polls until scene and
 * fader are ready, then opens one dialog.
 */
#include "menu/reincarnation/ReincarnationErrorNotice.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "foundation/Define.h"
#include "foundation/FadeManager.h"
#include "foundation/TextManager.h"
#include "ui/SimpleDialogBuilder.h"

ENGINE_REGISTER_COMPONENT(ReincarnationErrorNotice);

void ReincarnationErrorNotice::ShowInNextScene() {
    engine::GameObject& object = engine::GameObject::Create(OBJECT_NAME);
    // Anchors at opposite corners with no size difference stretch the object over its whole
    // parent.
    object.Rect().SetAnchorMin({0, 0});
    object.Rect().SetAnchorMax({1, 1});
    object.Rect().SetSizeDelta({0, 0});
    object.AddComponent<engine::Canvas>().SetSortingOrder(SORTING_ORDER);
    object.AddComponent<ReincarnationErrorNotice>();
    engine::SceneManager::DontDestroyOnLoad(object);
}

void ReincarnationErrorNotice::Update() {
    if (mIsShown || engine::SceneManager::GetActiveSceneName() != Define::SCENE_MAIN_MENU) return;
    // Without a fader there is nothing to wait for, and the dialog opens at once.
    if (FadeManager* fader = FadeManager::Instance(); fader != nullptr && fader->IsEnabled()) return;
    mIsShown = true;
    SimpleDialogBuilder builder;
    builder.SetTitle(TextManager::Get(TextManager::KEY::LABEL_ERROR));
    builder.SetMessage(MESSAGE);
    // The object outlives scene changes, so it has to be destroyed explicitly when the player
    // confirms.
    builder.SetPositiveButton(TextManager::Get(TextManager::KEY::LABEL_OK),
                              [this] { engine::Destroy(GetGameObject()); });
    builder.SetSingleButton(true);
    builder.Show(GetGameObject());
}
