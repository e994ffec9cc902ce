/*
 * Fills the component registry with the types the start-up scenes are built from, after making
 * sure the UI widgets are registered, and installs the quit handling last.
 */
#include "app/startup/StartupComponents.h"

#include "app/share/TweetManager.h"
#include "app/startup/AppFinishDialogManager.h"
#include "app/startup/FirstCtr.h"
#include "app/startup/OpeningCtr.h"
#include "app/startup/SecondCtr.h"
#include "app/startup/TitleCtr.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/ui/UiTree.h"
#include "foundation/AudioManager.h"
#include "model/clock/TimeManager.h"

void RegisterStartupComponents() {
    engine::UiTree::EnsureWidgetsRegistered();
    // The string is the lookup key, independent of the C++ name: a class can be renamed freely,
    // but a changed string no longer matches the scene files.
    engine::ComponentRegistry::Register<AudioManager>("AudioManager");
    engine::ComponentRegistry::Register<TimeManager>("TimeManager");
    engine::ComponentRegistry::Register<TweetManager>("TweetManager");
    engine::ComponentRegistry::Register<FirstCtr>("FirstCtr");
    engine::ComponentRegistry::Register<SecondCtr>("SecondCtr");
    engine::ComponentRegistry::Register<OpeningCtr>("OpeningCtr");
    engine::ComponentRegistry::Register<TitleCtr>("TitleCtr");
    AppFinishDialogManager::Install();
}
