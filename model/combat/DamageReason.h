/*
 * Names the cause that a damage notice carries to its listener.
 */
#pragma once

enum class DamageReason { ATTACK = 0, SKILL = 1, POISON = 2, COUNTER = 3, REFLECTION = 4, USE = 5 };
