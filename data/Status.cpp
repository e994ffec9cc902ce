/*
 * Lets the fields of a Status be handled by one loop instead of by name. A constant table links
 * each field's name and status kind id to a pointer to the member, and the type held in that
 * pointer decides how the field is treated: integers are added with an overflow check, floats are
 * added plainly, and the flag is only ever switched on. AddValue looks up one row by id, while Add
 * and the debug text walk the whole table. A new field therefore takes part in none of these until
 * it has a row.
 */
#include "data/Status.h"

#include "foundation/Format.h"
#include "foundation/Log.h"
#include "foundation/NumUtil.h"

#include <array>
#include <charconv>
#include <limits>
#include <variant>

namespace {

// One row of the table. The variant holds a pointer to member, not a value, so the same row serves
// every Status object.
struct Field {
    const char* name;
    int id;
    std::variant<int Status::*, float Status::*, bool Status::*> member;
};

constexpr int ALWAYS_BLIND_ID = 131;

// Declaration order, with the status kind id of each field.
const std::array<Field, 51> FIELDS = {{
    {"hp", 1, &Status::hp},
    {"mp", 2, &Status::mp},
    {"str", 3, &Status::str},
    {"vit", 4, &Status::vit},
    {"hit", 5, &Status::hit},
    {"avoid", 6, &Status::avoid},
    {"poisonRes", 21, &Status::poisonRes},
    {"paralysisRes", 22, &Status::paralysisRes},
    {"blindRes", 23, &Status::blindRes},
    {"silentRes", 24, &Status::silentRes},
    {"panicRes", 25, &Status::panicRes},
    {"slowRes", 26, &Status::slowRes},
    {"undeadRes", 27, &Status::undeadRes},
    {"poisonAtkRate", 41, &Status::poisonAtkRate},
    {"paralysisAtkRate", 42, &Status::paralysisAtkRate},
    {"blindAtkRate", 43, &Status::blindAtkRate},
    {"silentAtkRate", 44, &Status::silentAtkRate},
    {"panicAtkRate", 45, &Status::panicAtkRate},
    {"slowAtkRate", 46, &Status::slowAtkRate},
    {"undeadAtkRate", 47, &Status::undeadAtkRate},
    {"atkSpeed", 61, &Status::atkSpeed},
    {"atkNum", 62, &Status::atkNum},
    {"counterRate", 63, &Status::counterRate},
    {"reflectDamageRate", 64, &Status::reflectDamageRate},
    {"continueActionRate", 65, &Status::continueActionRate},
    {"criticalRate", 66, &Status::criticalRate},
    {"criticalDamageRate", 67, &Status::criticalDamageRate},
    {"fixDamage", 68, &Status::fixDamage},
    {"drainHpRate", 69, &Status::drainHpRate},
    {"drainMpRate", 70, &Status::drainMpRate},
    {"exchangeDamageToMpRate", 71, &Status::exchangeDamageToMpRate},
    {"useMp", 81, &Status::useMp},
    {"useMpRate", 260, &Status::useMpRate},
    {"cooltime", 82, &Status::cooltime},
    {"cooltimeRate", 261, &Status::cooltimeRate},
    {"autoHealHpValue", 83, &Status::autoHealHpValue},
    {"autoHealMpValue", 84, &Status::autoHealMpValue},
    {"autoHealHpInterval", 85, &Status::autoHealHpInterval},
    {"autoHealMpInterval", 86, &Status::autoHealMpInterval},
    {"equipItemDropRate", 101, &Status::equipItemDropRate},
    {"equipItemDropAddOptionRate", 102, &Status::equipItemDropAddOptionRate},
    {"materialItemDropAddNum", 104, &Status::materialItemDropAddNum},
    {"getExpRate", 105, &Status::getExpRate},
    {"skillEffectRate", 106, &Status::skillEffectRate},
    {"itemEffectRate", 107, &Status::itemEffectRate},
    {"healRate", 108, &Status::healRate},
    {"whenVictoryHealHpValue", 109, &Status::whenVictoryHealHpValue},
    {"whenVictoryHealMpValue", 110, &Status::whenVictoryHealMpValue},
    {"atkDamageRate", 111, &Status::atkDamageRate},
    {"impairedDamageRate", 112, &Status::impairedDamageRate},
    {"alwaysBlind", ALWAYS_BLIND_ID, &Status::alwaysBlind},
}};

} // namespace

void Status::AddValue(int statusId, const Decimal& value) {
    // The ids are not in numeric order, so the search is linear. An id without a row runs off the
    // end and changes nothing.
    for (const Field& field : FIELDS) {
        if (field.id != statusId) {
            continue;
        }
        if (auto intMember = std::get_if<int Status::*>(&field.member)) {
            // get_if returns a pointer to the stored member pointer, hence the two stars: one
            // fetches the member pointer, ->* applies it to this object. With hp at 100, a value
            // of 5.9 becomes 5 and hp ends at 105. An overflow throws before the assignment, so
            // the field keeps its value.
            this->** intMember = NumUtil::AddStatus(this->**intMember, value.ToInt32(), field.name);
        } else if (auto floatMember = std::get_if<float Status::*>(&field.member)) {
            this->** floatMember += value.ToFloat();
        } else {
            // The flag is named directly because it is the only bool row; a second bool field
            // would need its own handling here. A value of 0 or 2 leaves it as it was, and once
            // true it stays true.
            alwaysBlind = alwaysBlind || value == Decimal(1);
        }
        return;
    }
}

void Status::Add(const Status& other) {
    // The sums are built in a copy, so an overflow halfway leaves this object untouched: if hp
    // fits but mp overflows, neither changes. It also makes adding an object to itself work, since
    // other is not modified during the loop, and hp 10 becomes 20.
    Status sum = *this;
    for (const Field& field : FIELDS) {
        if (auto intMember = std::get_if<int Status::*>(&field.member)) {
            sum.** intMember = NumUtil::AddStatus(sum.**intMember, other.**intMember, field.name);
        } else if (auto floatMember = std::get_if<float Status::*>(&field.member)) {
            sum.** floatMember += other.**floatMember;
        } else {
            auto boolMember = std::get<bool Status::*>(field.member);
            sum.*boolMember = sum.*boolMember || other.*boolMember;
        }
    }
    // Only the fields change; a derived record keeps its own state.
    static_cast<Status&>(*this) = sum;
}

std::string Status::GetDebugStrings() const {
    std::string text;
    for (const Field& field : FIELDS) {
        // Stays empty for a zero or false field, which is the sign further down to leave the field
        // out.
        std::string value;
        if (auto intMember = std::get_if<int Status::*>(&field.member)) {
            if (this->**intMember != 0) {
                value = FormatArg(this->**intMember).ToText({});
            }
        } else if (auto floatMember = std::get_if<float Status::*>(&field.member)) {
            // The comparison is exact, so even a tiny rate such as 0.001 is listed.
            if (this->**floatMember != 0.0f) {
                value = FormatArg(this->**floatMember).ToText({});
            }
        } else if (this->*std::get<bool Status::*>(field.member)) {
            value = FormatArg(true).ToText({});
        }
        if (!value.empty()) {
            // Each entry brings its own separator, so the text also ends with one: hp 10 and mp 5
            // give "hp=10, mp=5, ".
            text += std::string(field.name) + "=" + value + ", ";
        }
    }
    return text;
}

void Status::DebugPrint(std::string_view tag) const {
    // Checked first so that the text is not built when debug logging is off.
    if (!Log::isDebug()) {
        return;
    }
    Log::I("=====\n[" + std::string(tag) + "]\n=====\n" + GetDebugStrings() + "\n=====");
}
