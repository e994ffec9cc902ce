/*
 * Computes stat values and labels, and draws the random parts of items. For a value, the status
 * kind row is looked up, GetRawStatusValue applies the growth, and then ScaleForApp or
 * ScaleForLabel brings the same raw number to the unit the rules or the screens use. The labels
 * put the scaled number into a format chosen by the kind's descriptionId. The draws share one
 * pattern: a weight sum bounds a random number, and Walk finds the row it falls on, so the sum and
 * the rows must describe the same set.
 */
#include "model/StatusUtil.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>

#include "data/MyDatabase.h"
#include "data/tables/master/MaterialMasterTable.h"
#include "data/tables/master/MemberMasterTable.h"
#include "data/tables/master/NicknameMasterTable.h"
#include "data/tables/master/OptionMasterTable.h"
#include "data/tables/master/SkillChipCustomizeMasterTable.h"
#include "data/tables/master/SkillChipMasterTable.h"
#include "data/tables/master/StatusKindMasterData.h"
#include "data/tables/master/TextMasterData.h"
#include "engine/core/GameError.h"
#include "foundation/Define.h"
#include "foundation/Format.h"
#include "foundation/MyRandom.h"
#include "foundation/StringUtil.h"
#include "foundation/TextManager.h"

namespace {

// Kinds of StatusKindMaster.kind: how a stored value is scaled.
constexpr int KIND_PLAIN = 1;
// The per-10000 and per-100 kinds are the ones whose scaling needs care: see ScaleForApp and
// ScaleForLabel.
constexpr int KIND_PER_10000 = 3;
constexpr int KIND_PER_100 = 4;
constexpr int KIND_AS_STORED = 5;

constexpr int STATUS_ID_FIX_DAMAGE = 68;
constexpr int NICKNAME_PART_KIND_FIRST = 1;
constexpr int NICKNAME_PART_KIND_SECOND = 2;
constexpr int NICKNAME_SPLIT = 1000;
// A repeated option keeps a twentieth of its weight per repeat.
constexpr float OPTION_DAMPING = 20.0f;

// FromParts takes digits and a scale, so this is 0.05 per limit step and the next is 0.1 per
// level. Decimals keep these exact; a binary fraction slightly too high would push a Ceiling up by
// one.
const Decimal LIMIT_GROWTH = Decimal::FromParts(5, 2, false);
const Decimal LEVEL_GROWTH = Decimal::FromParts(1, 1, false);
const Decimal LEVEL_STEP_PER_LIMIT = 20;
// Indexed by rank, from 0 to 0.3. GetRawStatusValue checks rank against the size of this array.
const std::array<Decimal, 4> RANK_GROWTH{
    Decimal::Zero,
    Decimal::FromParts(1, 1, false),
    Decimal::FromParts(2, 1, false),
    Decimal::FromParts(3, 1, false),
};

StatusKindMasterData StatusKindOf(int statusId) {
    auto& table = MyDatabase::Require<StatusKindMasterTable>();
    std::optional<StatusKindMasterData> data = table.SelectFromPrimaryKey(statusId);
    if (!data) {
        throw engine::GameError("StatusUtil: no status kind " + std::to_string(statusId));
    }
    return *data;
}

std::string TextOf(int textId) {
    auto& table = MyDatabase::Require<TextMasterTable>();
    std::optional<TextMasterData> text = table.SelectFromPrimaryKey(textId);
    if (!text) {
        throw engine::GameError("StatusUtil: no text " + std::to_string(textId));
    }
    return TextManager::Get(text->define);
}

// These kinds get flat points for level and limit before the percentage growth; other growing
// kinds get only the percentages.
bool GrowsWithLevelSteps(int statusId) {
    return (statusId >= Define::DB_STATUS_ID_HP && statusId <= Define::DB_STATUS_ID_AVOID) ||
           statusId == STATUS_ID_FIX_DAMAGE;
}

// The weighted walk of every lottery table: the first row whose running weight passes the draw.
template <class Row, class WeightOf>
const Row& Walk(const std::vector<Row>& rows, int draw, WeightOf weightOf, const char* what) {
    // With weights 3, 0 and 2, draws 0 to 2 give the first row and 3 to 4 the third; a row of
    // weight 0 is never picked. The result refers into rows, so the caller must keep the vector
    // alive.
    int64_t running = 0;
    for (const Row& row : rows) {
        running += weightOf(row);
        if (running > draw) {
            return row;
        }
    }
    // Reached when the rows weigh no more than the draw, for example when the list is empty or the
    // sum was taken over more rows than were passed.
    throw engine::GameError(std::string("StatusUtil: ") + what + " draw ran out of rows");
}

template <class Row>
int DrawId(const std::vector<Row>& rows, int sumWeight, const char* what) {
    // sumWeight must be the total of exactly these rows. Too small a sum would leave the last rows
    // out of reach, and too large a one could make Walk throw.
    const int draw = MyRandom::Get(sumWeight);
    return Walk(
               rows, draw, [](const Row& row) { return row.weight; }, what)
        .id;
}

// The value as the rules use it: 250 of a per-10000 kind becomes 0.025, and 150 of a per-100 kind
// becomes 1.5.
Decimal ScaleForApp(const StatusKindMasterData& data, const Decimal& raw) {
    switch (data.kind) {
    case KIND_PER_100:
        return raw / 100;
    case KIND_PER_10000:
        return raw / 10000;
    default:
        return raw;
    }
}

Decimal ScaleForLabel(const StatusKindMasterData& data, const Decimal& raw) {
    if (data.kind == KIND_PLAIN || data.kind == KIND_AS_STORED) {
        return raw;
    }
    return raw / 100;
}

} // namespace

// Trace for a kind with level steps, base 100, rank 1, level 10, limit 1, gradeValue 5 and
// coefficient 1: 100 + 5 + 20 = 125, the limit step adds 7 for 132, the level adds 132 for 264,
// then rank adds 27 and grade 14 for 305. Every stage rounds its gain up, so reordering or merging
// the stages changes results.
Decimal StatusUtil::GetRawStatusValue(const StatusKindMasterData& data, int baseSpec, int rank, int level,
                                      int levelLimit, int gradeValue, const Decimal& customCoef) {
    // Kinds that cannot be corrected ignore rank, level, limit and grade, so an out-of-range rank
    // passes unnoticed for them.
    if (!data.correctAbleFlg) {
        return Decimal::Ceiling(Decimal(baseSpec) * customCoef);
    }
    if (rank < 0 || rank >= static_cast<int>(RANK_GROWTH.size())) {
        throw engine::ArgumentError("StatusUtil: rank out of range " + std::to_string(rank));
    }
    Decimal v(baseSpec);
    if (GrowsWithLevelSteps(data.id)) {
        // The half level is kept exactly.
        v += Decimal(level) / 2 + LEVEL_STEP_PER_LIMIT * levelLimit;
    }
    // Compounds: each limit step takes its 5 percent from the value already raised by the step
    // before, rounding up each time.
    for (int i = 0; i < levelLimit; ++i) {
        v += Decimal::Ceiling(v * LIMIT_GROWTH);
    }
    v += Decimal::Ceiling(v * LEVEL_GROWTH * level);
    // Rank and grade both grow from the same value.
    v += Decimal::Ceiling(v * RANK_GROWTH[rank]) + Decimal::Ceiling(v * gradeValue / 100);
    return Decimal::Ceiling(v * customCoef);
}

Decimal StatusUtil::GetStatusValueForApp(int statusId, int baseSpec, int rank, int level, int levelLimit,
                                         int gradeValue, const Decimal& customCoef) {
    return GetStatusValueForApp(StatusKindOf(statusId), baseSpec, rank, level, levelLimit, gradeValue,
                                customCoef);
}

Decimal StatusUtil::GetStatusValueForApp(const StatusKindMasterData& data, int baseSpec, int rank, int level,
                                         int levelLimit, int gradeValue, const Decimal& customCoef) {
    return ScaleForApp(data,
                       GetRawStatusValue(data, baseSpec, rank, level, levelLimit, gradeValue, customCoef));
}

Decimal StatusUtil::GetOpstionStatusValueForApp(int statusId, int baseSpec) {
    return GetOpstionStatusValueForApp(StatusKindOf(statusId), baseSpec);
}

Decimal StatusUtil::GetOpstionStatusValueForApp(const StatusKindMasterData& data, int baseSpec) {
    // With rank, level, limit and grade all 0 every growth stage adds nothing, so an option's
    // value is its stored number, merely scaled.
    return GetStatusValueForApp(data, baseSpec, 0, 0, 0, 0, 1);
}

Decimal StatusUtil::GetStatusValueForLabel(int statusId, int baseSpec, int rank, int level, int levelLimit,
                                           int gradeValue, const Decimal& customCoef) {
    return GetStatusValueForLabel(StatusKindOf(statusId), baseSpec, rank, level, levelLimit, gradeValue,
                                  customCoef);
}

Decimal StatusUtil::GetStatusValueForLabel(const StatusKindMasterData& data, int baseSpec, int rank,
                                           int level, int levelLimit, int gradeValue,
                                           const Decimal& customCoef) {
    return ScaleForLabel(data,
                         GetRawStatusValue(data, baseSpec, rank, level, levelLimit, gradeValue, customCoef));
}

std::string StatusUtil::GetStatusLabel(int statusId, int baseSpec, int rank, int level, int levelLimit,
                                       int gradeValue, bool isMain, const Decimal& customCoef) {
    // Status id 0 gives an empty label without a table lookup, so an unused slot does not raise
    // the missing-kind error.
    if (statusId == 0) {
        return "";
    }
    const StatusKindMasterData data = StatusKindOf(statusId);
    // descriptionId picks the format row and isMain the column. Under row 1, a stored 250 of a
    // per-10000 kind ends in 2.5% as a main stat and in +2.5% as an option.
    const int row = data.descriptionId - FIRST_DESCRIPTION_ID;
    if (row < 0 || row >= static_cast<int>(VALUE_FORMAT.size())) {
        throw engine::GameError("StatusUtil: status kind " + std::to_string(statusId) +
                                " has no label format " + std::to_string(data.descriptionId));
    }
    const char* format = VALUE_FORMAT[row][isMain ? 0 : 1];
    // The name goes in as an argument, so braces in a text from the data are never read as format.
    const std::string label =
        StringFormat(format, TextOf(data.nameId),
                     GetStatusValueForLabel(data, baseSpec, rank, level, levelLimit, gradeValue, customCoef));
    // The sign of the stored base decides, not the computed value. For a kind where more is better
    // only a negative base counts against the holder; for the opposite kind 0 and above do. Main
    // stats are never greyed.
    const bool againstHolder = data.positiveFlg ? baseSpec < 0 : baseSpec >= 0;
    if (!isMain && againstHolder) {
        return StringFormat(DISABLE_FORMAT, label);
    }
    return label;
}

std::string StatusUtil::GetStatusLabel(int statusId, int baseSpec, int rank, int level, int levelLimit,
                                       int gradeValue, const Decimal& customCoef) {
    return GetStatusLabel(statusId, baseSpec, rank, level, levelLimit, gradeValue, true, customCoef);
}

std::string StatusUtil::GetOptionStatusLabel(int statusId, int baseSpec) {
    return GetStatusLabel(statusId, baseSpec, 0, 0, 0, 0, false, 1);
}

void StatusUtil::GetBuffStatusFromIdAndValues(std::string_view optionIds, std::string_view optionValues,
                                              Status& buffStatus) {
    GetBuffStatusFromIdAndValues(StringUtil::ParseNumsArrayStringToIntList(optionIds),
                                 StringUtil::ParseNumsArrayStringToIntList(optionValues), buffStatus);
}

void StatusUtil::GetBuffStatusFromIdAndValues(const std::vector<int>& optionIds,
                                              const std::vector<int>& optionValues, Status& buffStatus) {
    for (size_t i = 0; i < optionIds.size(); ++i) {
        const int id = optionIds[i];
        // An empty slot is skipped but keeps its position: ids 0 and 12 with values 5 and 30 give
        // option 12 the value 30. The value list may therefore be short where the remaining ids
        // are all 0 or less.
        if (id <= 0) {
            continue;
        }
        if (i >= optionValues.size()) {
            throw engine::GameError("StatusUtil: option " + std::to_string(id) + " has no value");
        }
        // Applied one by one, so if a later id throws, the options before it are already in
        // buffStatus.
        buffStatus.AddValue(id, GetOpstionStatusValueForApp(id, optionValues[i]));
    }
}

// otherOptionIds holds status kind ids, the same ids this method returns in mId, and not row keys.
// That is why both maps are keyed by statusKindId.
IdAndNumPair StatusUtil::GetOptionIdAndValue(const std::vector<int>& otherOptionIds, float clsCoef) {
    auto& table = MyDatabase::Require<OptionMasterTable>();
    const std::vector<OptionMasterData> rows = table.SelectAll();
    std::map<int, int> baseWeights;
    for (const OptionMasterData& row : rows) {
        baseWeights.emplace(row.statusKindId, row.weight);
    }

    // Starts as the table's full sum and is lowered along with each damped weight, so that it
    // stays equal to what Walk adds up. With weights 100 and 60 and the first option already
    // present, it goes from 160 to 65.
    int64_t total = table.SumWeight();
    std::map<int, int> damped;
    for (const int id : otherOptionIds) {
        if (id <= 0) {
            continue;
        }
        int w = 0;
        if (const auto it = damped.find(id); it != damped.end()) {
            w = it->second;
        } else if (const auto base = baseWeights.find(id); base != baseWeights.end()) {
            w = base->second;
        } else {
            // An option dropped by a master update no longer competes, so there is nothing to damp.
            continue;
        }
        // The damped weight is damped again on a further repeat and rounded down: 100 becomes 5,
        // then 0, after which the option cannot be drawn. A weight under 20 drops to 0 at the
        // first repeat.
        const int lowered = static_cast<int>(std::floor(static_cast<float>(w) / OPTION_DAMPING));
        damped[id] = lowered;
        total += static_cast<int64_t>(lowered) - w;
    }

    // Clamped so the random draw never gets a negative bound.
    const int draw = MyRandom::Get(static_cast<int>(std::max<int64_t>(total, 0)));
    const OptionMasterData& drawn = Walk(
        rows, draw,
        [&damped](const OptionMasterData& row) {
            const auto it = damped.find(row.statusKindId);
            return it != damped.end() ? it->second : row.weight;
        },
        "option");
    IdAndNumPair pair;
    pair.mId = drawn.statusKindId;
    pair.mNum = GetOptionValue(drawn.minValue, drawn.maxValue, drawn.realCorrect, clsCoef);
    return pair;
}

IdAndNumPair StatusUtil::GetOptionIdAndValue(float clsCoef) {
    return GetOptionIdAndValue({}, std::min(clsCoef, 1.0f));
}

std::vector<IdAndNumPair> StatusUtil::GetOptionIdAndValues(int cnt, float clsCoef) {
    std::vector<IdAndNumPair> pairs;
    std::vector<int> drawnIds;
    for (int i = 0; i < cnt; ++i) {
        IdAndNumPair pair = GetOptionIdAndValue(drawnIds, clsCoef);
        // Feeding each result into the next draw makes repeats rarer within one item, though a
        // heavy option can still come twice.
        drawnIds.push_back(pair.mId);
        pairs.push_back(pair);
    }
    return pairs;
}

// min is the starting end, and the draw steps from it towards max, which may be the smaller
// number. With min 10, max 19, correct 10 and rangeCoef 0.5, the span is 10 and count is 5, so the
// result is 100, 110, 120, 130 or 140. A low coefficient thus keeps values near min, and rounding
// up leaves at least one candidate for a positive one.
int StatusUtil::GetOptionValue(int min, int max, int correct, float rangeCoef) {
    const int64_t span = std::llabs(static_cast<int64_t>(max) - min) + 1;
    // Single precision, as the range coefficient is.
    const float count = std::ceil(std::min(rangeCoef, 1.0f) * static_cast<float>(span));
    // Written as a negated comparison so that NaN is refused too. It must come before the cast,
    // since converting a float that does not fit an int is undefined.
    if (!(count <= static_cast<float>(INT_MAX / 2))) {
        throw engine::ArgumentError("StatusUtil: option range too wide");
    }
    const int64_t a = MyRandom::Get(static_cast<int>(count));
    const int64_t value = min < max ? correct * (min + a) : correct * (min - a);
    if (value < INT_MIN || value > INT_MAX) {
        throw engine::ArgumentError("StatusUtil: option value out of range");
    }
    return static_cast<int>(value);
}

// Looks the option up by the table's primary key, not by status kind, and draws over its full
// range.
int StatusUtil::GetOptionValue(int optionId) {
    auto& table = MyDatabase::Require<OptionMasterTable>();
    const std::optional<OptionMasterData> row = table.SelectFromPrimaryKey(optionId);
    if (!row) {
        throw engine::GameError("StatusUtil: no option " + std::to_string(optionId));
    }
    return GetOptionValue(row->minValue, row->maxValue, row->realCorrect, 1.0f);
}

int StatusUtil::GetEquipMaterialId() {
    auto& table = MyDatabase::Require<MaterialMasterTable>();
    const int sum = table.SumWeight();
    return DrawId(table.SelectAll(), sum, "material");
}

int StatusUtil::GetEquipNicknameId() {
    // Two separate statements fix the order of the two draws; as arguments of one call their order
    // would be unspecified.
    const int first = GetEquipNicknameId(NICKNAME_PART_KIND_FIRST);
    const int second = GetEquipNicknameId(NICKNAME_PART_KIND_SECOND);
    return UnionNicknameIds(first, second);
}

int StatusUtil::GetEquipNicknameId(int kind) {
    auto& table = MyDatabase::Require<NicknameMasterTable>();
    // The sum is limited to the same kind as the rows below, as DrawId requires.
    const int sum = table.SumWeight(kind);
    return DrawId(table.SelectFromKind(kind), sum, "nickname");
}

int StatusUtil::GetSkillCustomizeId() {
    auto& table = MyDatabase::Require<SkillChipCustomizeMasterTable>();
    const int sum = table.SumWeight();
    return DrawId(table.SelectAll(), sum, "skill customize");
}

// Parts 12 and 34 join as 34012. id1 must lie between 0 and 999, or it would spill into the second
// part and SplitNicknameId could not recover either.
int StatusUtil::UnionNicknameIds(int id1, int id2) { return id1 + NICKNAME_SPLIT * id2; }

// Undoes UnionNicknameIds: 34012 gives 12 and 34.
std::array<int, 2> StatusUtil::SplitNicknameId(int id) { return {id % NICKNAME_SPLIT, id / NICKNAME_SPLIT}; }

SkillChipTransactionData StatusUtil::GetSkillDataFromMemberData(const MemberTransactionData& memberData) {
    int chipId = 0;
    // An attached master row saves the lookup; otherwise the member table is asked, and an unknown
    // member throws.
    if (memberData.masterData) {
        chipId = memberData.masterData->chipId;
    } else {
        auto& members = MyDatabase::Require<MemberMasterTable>();
        const std::optional<MemberMasterData> member = members.SelectFromPrimaryKey(memberData.memberId);
        if (!member) {
            throw engine::GameError("StatusUtil: no member " + std::to_string(memberData.memberId));
        }
        chipId = member->chipId;
    }
    SkillChipTransactionData skill;
    skill.chipId = chipId;
    // The chip takes rank, level, limit and grade from the member, so its strength follows the
    // member's growth.
    skill.rank = memberData.rank;
    skill.level = memberData.level;
    skill.levelLimit = memberData.levelLimit;
    skill.grade = memberData.grade;
    skill.gradeValue = memberData.gradeValue;
    skill.masterData = MyDatabase::Require<SkillChipMasterTable>().SelectFromPrimaryKey(chipId);
    // Party slots 1 to 3 give skill slots 4 to 6, beside the player's own three.
    skill.slotId = memberData.slotId + 3;
    return skill;
}
