/*
 * Builds either picker with one function template, the controller type choosing the prefab. Both
 * get the same title, kind, adapter and listener.
 */
#include "menu/powerup/SelectItemDialogBuilder.h"

#include "menu/powerup/OneKindItemSelectDialogController.h"
#include "menu/powerup/SelectItemDialogController.h"
#include "model/items/BaseDataAdapter.h"
#include "ui/UiTemplate.h"

namespace {
// Declared without a body, so a controller type that has no specialization below cannot be built
// with Show.
template <class Controller>
const char* TemplateName();
template <>
const char* TemplateName<SelectItemDialogController>() {
    return "Prefabs/SelectItemDialog";
}
template <>
const char* TemplateName<OneKindItemSelectDialogController>() {
    return "Prefabs/OneKindItemSelectDialog";
}
} // namespace

template <class Controller>
Controller& ItemPickerBuilder<Controller>::Show(engine::GameObject& parent) const {
    auto& controller = UiTemplate::PlaceWith<Controller>(TemplateName<Controller>(), parent);
    controller.SetBase(controller.GetGameObject());
    controller.SetTitle(mTitle);
    controller.SetKind({mKind});
    controller.SetDataAdapter({mDataAdapter});
    controller.SetListener(mListener);
    return controller;
}

// Show is defined in this source file, so other files rely on these two instantiations; a further
// controller type needs its own line here as well as a template name.
template class ItemPickerBuilder<SelectItemDialogController>;
template class ItemPickerBuilder<OneKindItemSelectDialogController>;
