/*
 * Registers the canvas as a component and binds its sorting order after the base fields.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Serialization.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Canvas);

void Canvas::Bind(Binder& binder) {
    Component::Bind(binder);
    binder.Field("sortingOrder", mSortingOrder);
}

} // namespace engine
