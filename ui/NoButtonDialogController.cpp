/*
 * Registers the buttonless dialog, whose behaviour comes from SimpleDialogController.
 */
#include "ui/NoButtonDialogController.h"

#include "engine/core/ComponentRegistry.h"

ENGINE_REGISTER_COMPONENT(NoButtonDialogController);
