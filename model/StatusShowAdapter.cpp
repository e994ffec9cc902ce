/*
 * Formats the fields of one Status as display text. Plain points go through std::to_string,
 * per-10000 chances through Percent, and times through Seconds, so a change to either helper
 * alters every line of its group. The attack count and the critical damage rate have formats of
 * their own. Nothing is cached: each call formats the stored field again.
 */
#include "model/StatusShowAdapter.h"

#include "foundation/Format.h"

namespace {

std::string Percent(int per10000) {
    // Divided in single precision, so 997 shows as 9.97, the float's shortest form.
    return StringFormat("{0}%", static_cast<float>(per10000) / 100.0f);
}

// One decimal is kept even for whole numbers, so 2 shows as 2.0秒.
std::string Seconds(float seconds) { return StringFormat("{0:0.0}秒", seconds); }

} // namespace

std::string StatusShowAdapter::Hp() const { return std::to_string(mStatus.hp); }
std::string StatusShowAdapter::Mp() const { return std::to_string(mStatus.mp); }
std::string StatusShowAdapter::Str() const { return std::to_string(mStatus.str); }
std::string StatusShowAdapter::Vit() const { return std::to_string(mStatus.vit); }
std::string StatusShowAdapter::Hit() const { return std::to_string(mStatus.hit); }
std::string StatusShowAdapter::Avoid() const { return std::to_string(mStatus.avoid); }
std::string StatusShowAdapter::FixDamage() const { return std::to_string(mStatus.fixDamage); }
std::string StatusShowAdapter::AutoHealHpValue() const { return std::to_string(mStatus.autoHealHpValue); }
std::string StatusShowAdapter::AutoHealMpValue() const { return std::to_string(mStatus.autoHealMpValue); }

std::string StatusShowAdapter::PoisonRes() const { return Percent(mStatus.poisonRes); }
std::string StatusShowAdapter::ParalysisRes() const { return Percent(mStatus.paralysisRes); }
std::string StatusShowAdapter::BlindRes() const { return Percent(mStatus.blindRes); }
std::string StatusShowAdapter::SilentRes() const { return Percent(mStatus.silentRes); }
std::string StatusShowAdapter::PanicRes() const { return Percent(mStatus.panicRes); }
std::string StatusShowAdapter::SlowRes() const { return Percent(mStatus.slowRes); }
std::string StatusShowAdapter::UndeadRes() const { return Percent(mStatus.undeadRes); }
// A per-10000 chance like the resistances: 500 shows as 5%.
std::string StatusShowAdapter::CriticalRate() const { return Percent(mStatus.criticalRate); }

std::string StatusShowAdapter::AtkSpeed() const { return Seconds(mStatus.atkSpeed); }
std::string StatusShowAdapter::AutoHealHpInterval() const { return Seconds(mStatus.autoHealHpInterval); }
std::string StatusShowAdapter::AutoHealMpInterval() const { return Seconds(mStatus.autoHealMpInterval); }

std::string StatusShowAdapter::AtkNum() const { return StringFormat("{0}回", mStatus.atkNum); }
// Does not go through Percent, because this rate is not per 10000. The P0 format itself turns the
// ratio into a percentage without decimals, so dividing or multiplying it beforehand would shift
// the result.
std::string StatusShowAdapter::CriticalDamageRate() const {
    return StringFormat("{0:P0}", mStatus.criticalDamageRate);
}
