/*
 * Names the cause passed along with a heal notice.
 */
#pragma once

enum class HealReason { AUTO = 0, REGENERATE = 1, SKILL = 2, DRAIN = 3, VICTORY = 4, DAMAGE_CONVERSION = 5 };
