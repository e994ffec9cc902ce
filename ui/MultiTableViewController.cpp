/*
 * Registers the one-column list and the two-column grid as components.
 */
#include "ui/MultiTableViewController.h"

#include "engine/core/ComponentRegistry.h"

ENGINE_REGISTER_COMPONENT(MultiTableViewController);
ENGINE_REGISTER_COMPONENT(GridlikeTableViewController);
