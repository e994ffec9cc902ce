/*
 * Builds a single-button notice from texts held by TextManager and returns the controller of the
 * dialog. The OK button gets no action of its own.
 */
#include "ui/TutorialBlockDialogBuilder.h"

#include "foundation/TextManager.h"
#include "ui/SimpleDialogBuilder.h"

SimpleDialogController& TutorialBlockDialogBuilder::Show(engine::GameObject& parent) {
    using KEY = TextManager::KEY;
    SimpleDialogBuilder builder;
    builder.SetTitle(TextManager::Get(KEY::LABEL_CONFIRM));
    builder.SetMessage(TextManager::Get(KEY::DESC_SHOW_AFTER_TUTORIAL));
    builder.SetPositiveButton(TextManager::Get(KEY::LABEL_OK), nullptr);
    builder.SetSingleButton(true);
    return builder.Show(parent);
}
