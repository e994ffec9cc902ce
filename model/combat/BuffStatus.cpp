/*
 * Adds up modifier values by numeric id or from another payload. Two tables tie each id to a name
 * and a member, and adding, merging and printing all walk them, so a new field needs a table row
 * to take part. Whole numbers go through the checked NumUtil::AddStatus, while floats are added
 * directly. Preset stands apart and names its fields itself.
 */
#include "model/combat/BuffStatus.h"

#include "foundation/Define.h"
#include "foundation/Format.h"
#include "foundation/Log.h"
#include "foundation/NumUtil.h"

#include <array>
#include <string>
#include <utility>

namespace {

struct FloatField {
    int id;
    const char* name;
    // A pointer to member names the field without an object; it is applied to this or to another
    // payload when used.
    float BuffStatus::*member;
};

const std::array<FloatField, 12> FLOAT_FIELDS{{
    {251, "hpRate", &BuffStatus::hpRate},
    {252, "mpRate", &BuffStatus::mpRate},
    {253, "strRate", &BuffStatus::strRate},
    {254, "vitRate", &BuffStatus::vitRate},
    {255, "hitRate", &BuffStatus::hitRate},
    {256, "avoidRate", &BuffStatus::avoidRate},
    {257, "atkSpeedRate", &BuffStatus::atkSpeedRate},
    {262, "autoHealHpValueRate", &BuffStatus::autoHealHpValueRate},
    {263, "autoHealMpValueRate", &BuffStatus::autoHealMpValueRate},
    {267, "whenVictoryHealHpValueRate", &BuffStatus::whenVictoryHealHpValueRate},
    {268, "whenVictoryHealMpValueRate", &BuffStatus::whenVictoryHealMpValueRate},
    {269, "allStatusValueRate", &BuffStatus::allStatusValueRate},
}};

struct IntField {
    int id;
    const char* name;
    int BuffStatus::*member;
};

const std::array<IntField, 3> INT_FIELDS{{
    {121, "allStatusValue", &BuffStatus::allStatusValue},
    {122, "allAilmentAtkRate", &BuffStatus::allAilmentAtkRate},
    {123, "allAilmentResistRate", &BuffStatus::allAilmentResistRate},
}};

} // namespace

void BuffStatus::AddValue(int statusId, const Decimal& value) {
    // The base class sees every id first, including those of the tables below. An id found in
    // neither table changes nothing more here.
    Status::AddValue(statusId, value);
    for (const IntField& field : INT_FIELDS) {
        if (field.id == statusId) {
            // The fraction is cut off before adding: 2.9 raises the field by 2.
            this->*field.member = NumUtil::AddStatus(this->*field.member, value.ToInt32(), field.name);
            return;
        }
    }
    for (const FloatField& field : FLOAT_FIELDS) {
        if (field.id == statusId) {
            this->*field.member += value.ToFloat();
            return;
        }
    }
}

void BuffStatus::Add(const BuffStatus& other) {
    // Every sum is checked before any field changes, so an overflow leaves this payload as it was.
    std::array<int, INT_FIELDS.size()> sums{};
    for (std::size_t i = 0; i < INT_FIELDS.size(); ++i) {
        sums[i] =
            NumUtil::AddStatus(this->*INT_FIELDS[i].member, other.*INT_FIELDS[i].member, INT_FIELDS[i].name);
    }
    // Called after this class's own sums have been checked but before they are stored, so a throw
    // from the base leaves the fields of this class unchanged.
    Status::Add(other);
    for (std::size_t i = 0; i < INT_FIELDS.size(); ++i) {
        this->*INT_FIELDS[i].member = sums[i];
    }
    for (const FloatField& field : FLOAT_FIELDS) {
        this->*field.member += other.*field.member;
    }
}

// Assigns instead of adding, so it has to run before values are added: Preset followed by 0.2 on
// hpRate gives 1.2, while the reverse order gives 1.0. The remaining fields keep what they hold.
void BuffStatus::Preset() {
    hpRate = 1.0f;
    mpRate = 1.0f;
    strRate = 1.0f;
    vitRate = 1.0f;
    hitRate = 1.0f;
    avoidRate = 1.0f;
    atkSpeedRate = 1.0f;
}

void BuffStatus::DebugPrint(std::string_view tag) const {
    if (!Define::DEBUG) {
        return;
    }
    std::string text = GetDebugStrings();
    for (const IntField& field : INT_FIELDS) {
        // Zero fields are left out to keep the line short; after Preset the multipliers are
        // therefore printed even without a modifier.
        if (this->*field.member != 0) {
            text += std::string(field.name) + "=" + FormatArg(this->*field.member).ToText({}) + ", ";
        }
    }
    for (const FloatField& field : FLOAT_FIELDS) {
        if (this->*field.member != 0.0f) {
            text += std::string(field.name) + "=" + FormatArg(this->*field.member).ToText({}) + ", ";
        }
    }
    Log::I(std::string(tag) + " " + text);
}
