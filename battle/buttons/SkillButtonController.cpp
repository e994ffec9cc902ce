#include "battle/buttons/SkillButtonController.h"

#include "engine/core/ComponentRegistry.h"

// Registration suffices here, as the MP check is inline in the header.
ENGINE_REGISTER_COMPONENT(SkillButtonController);
