/*
 * Holds the toast template's label; GetText dereferences it, so Bind must have run first.
 */
#include "ui/ToastController.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Serialization.h"
#include "engine/ui/Text.h"

ENGINE_REGISTER_COMPONENT(ToastController);

void ToastController::Bind(engine::Binder& binder) {
    BaseBehaviour::Bind(binder);
    binder.Ref("text", mText);
}
