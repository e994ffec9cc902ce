/*
 * Registers the one-column text list as a component with the engine.
 */
#include "ui/SimpleItemTableViewController.h"

#include "engine/core/ComponentRegistry.h"

ENGINE_REGISTER_COMPONENT(SimpleItemTableViewController);
