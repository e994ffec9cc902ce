/*
 * Tells listeners why a state was added to or removed from a fighter.
 */
#pragma once

enum class AddStateReason { ATTACK = 0, SKILL = 1, TIME = 2, SYSTEM = 3 };
