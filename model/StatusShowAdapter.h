/*
 * Gives the status screen one text getter per stat, all reading the Status taken at construction.
 * The getters are const and independent, so they can be called in any order.
 */
#pragma once

#include <string>

#include "data/Status.h"

// One status as the status screen writes it.
class StatusShowAdapter {
public:
    explicit StatusShowAdapter(const Status& status) : mStatus(status) {}

    std::string Hp() const;
    std::string Mp() const;
    std::string Str() const;
    std::string Vit() const;
    std::string Hit() const;
    std::string Avoid() const;
    std::string FixDamage() const;
    std::string AutoHealHpValue() const;
    std::string AutoHealMpValue() const;

    // Per-10000 chances shown as percent.
    std::string PoisonRes() const;
    std::string ParalysisRes() const;
    std::string BlindRes() const;
    std::string SilentRes() const;
    std::string PanicRes() const;
    std::string SlowRes() const;
    std::string UndeadRes() const;
    std::string CriticalRate() const;

    // Times in seconds, shown with one decimal.
    std::string AtkSpeed() const;
    std::string AutoHealHpInterval() const;
    std::string AutoHealMpInterval() const;

    std::string AtkNum() const;
    std::string CriticalDamageRate() const;

private:
    // A copy, so later changes to the caller's Status do not show; build a new adapter to display
    // them.
    Status mStatus;
};
