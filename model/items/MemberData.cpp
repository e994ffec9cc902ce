/*
 * Turns a member row and its master into the texts the screens show: name, strength, attack speed,
 * skill and options. The status texts are computed from the row at each call, while the option
 * strings are parsed once and parsed again when they change. Copy gives a separate item with other
 * growth values, and GetSkillData builds the carried chip as an item of its own.
 */
#include "model/items/MemberData.h"

#include "data/MyDatabase.h"
#include "data/tables/master/SkillChipMasterTable.h"
#include "engine/core/GameError.h"
#include "foundation/Define.h"
#include "foundation/Format.h"
#include "foundation/StringUtil.h"
#include "foundation/TextManager.h"
#include "model/items/SkillChipData.h"
#include "model/StatusUtil.h"

MemberData::MemberData(BaseDataAdapter* adapter, MemberTransactionData data)
    : BaseData(adapter), mTransactioData(std::move(data)) {
    // Checked after the move, hence on the member. Every later use of Master() relies on this
    // test.
    if (!mTransactioData.masterData) {
        throw engine::ArgumentError("MemberData: row " + std::to_string(mTransactioData.id) +
                                    " without its master");
    }
}

MemberData::~MemberData() = default;

std::unique_ptr<BaseData> MemberData::Copy(BaseDataAdapter* adapter, int rareRank, int level, int levelLimit,
                                           int grade, int gradeValue) const {
    // Starts from the row's own copy and replaces only the five growth values; the source item
    // stays as it was.
    MemberTransactionData row = mTransactioData.Copy();
    row.rank = rareRank;
    row.level = level;
    row.levelLimit = levelLimit;
    row.grade = grade;
    row.gradeValue = gradeValue;
    return std::make_unique<MemberData>(adapter, std::move(row));
}

std::string MemberData::GetItemName() const {
    return RankedName(GetText(Master().nameId), mTransactioData.rank, mTransactioData.level);
}

std::string MemberData::GetInfo1() const {
    const MemberTransactionData& row = mTransactioData;
    // Uses the same inputs as GetMainSpec and GetSubSpec, so a change to the calculation belongs
    // in all three. Growth comes from gradeValue; grade itself is not passed. The second number is
    // shown with one decimal.
    return StringFormat(
        "{0} ({1:0.0})",
        StatusUtil::GetStatusValueForApp(Define::DB_STATUS_ID_STR, Master().atk, row.rank, row.level,
                                         row.levelLimit, row.gradeValue, Decimal(1)),
        StatusUtil::GetStatusValueForApp(Define::DB_STATUS_ID_ATK_SPEED, Master().atkSpeed, row.rank,
                                         row.level, row.levelLimit, row.gradeValue, Decimal(1)));
}

// Looks up the chip named by the member's master. Gives an empty string when the table or the chip
// is absent, in which case GetOption1 shows its label alone.
std::string MemberData::GetInfo2() const {
    SkillChipMasterTable* table = MyDatabase::Instance().GetSkillChipMasterTable();
    if (table == nullptr) {
        return std::string();
    }
    std::optional<SkillChipMasterData> chip = table->SelectFromPrimaryKey(Master().chipId);
    return chip ? GetText(chip->nameId) : std::string();
}

std::string MemberData::GetInfo3() const { return StringUtil::AddNumCode(mTransactioData.levelLimit); }

std::string MemberData::GetInfo4() const {
    return StringFormat("{0} ({1})", StringUtil::AddNumCode(mTransactioData.grade),
                        mTransactioData.gradeValue);
}

std::string MemberData::GetMainSpec() const {
    const MemberTransactionData& row = mTransactioData;
    return StatusUtil::GetStatusLabel(Define::DB_STATUS_ID_STR, Master().atk, row.rank, row.level,
                                      row.levelLimit, row.gradeValue, Decimal(1));
}

std::string MemberData::GetSubSpec() const {
    const MemberTransactionData& row = mTransactioData;
    return StatusUtil::GetStatusLabel(Define::DB_STATUS_ID_ATK_SPEED, Master().atkSpeed, row.rank, row.level,
                                      row.levelLimit, row.gradeValue, Decimal(1));
}

std::string MemberData::GetOption1() const {
    return StringFormat("{0} {1}", TextManager::Get(TextManager::KEY::LABEL_SKILL), GetInfo2());
}

std::string MemberData::GetOption2() const {
    // The first text line is taken by the skill, so line numbers run two ahead of the index:
    // GetOption2 shows index 0, GetOption4 index 2.
    return StringFormat("{0} {1}", TextManager::Get(TextManager::KEY::LABEL_OPTION_1), GetOption(0));
}

std::string MemberData::GetOption3() const {
    return StringFormat("{0} {1}", TextManager::Get(TextManager::KEY::LABEL_OPTION_2), GetOption(1));
}

std::string MemberData::GetOption4() const {
    return StringFormat("{0} {1}", TextManager::Get(TextManager::KEY::LABEL_OPTION_3), GetOption(2));
}

std::string MemberData::GetOption(std::size_t index) const {
    // The row can be edited through GetTransactionData without this class being told, so the
    // cached lists are checked against the source strings on each call. The flag forces the first
    // parse even when both strings are empty.
    if (!mIsOptionParsed || mOptionIds != mTransactioData.optionIds ||
        mOptionValues != mTransactioData.optionValues) {
        mOptionIds = mTransactioData.optionIds;
        mOptionValues = mTransactioData.optionValues;
        mOptionIdList = StringUtil::ParseNumsArrayStringToIntList(mOptionIds);
        mOptionValueList = StringUtil::ParseNumsArrayStringToIntList(mOptionValues);
        mIsOptionParsed = true;
    }
    // Short lists read as 0 instead of failing. With ids {7, 3} and values {20}, index 1 gives id
    // 3 with value 0, and index 2 gives 0 for both.
    const int id = index < mOptionIdList.size() ? mOptionIdList[index] : 0;
    const int value = index < mOptionValueList.size() ? mOptionValueList[index] : 0;
    return StatusUtil::GetOptionStatusLabel(id, value);
}

std::unique_ptr<SkillChipData> MemberData::GetSkillData() const {
    // Builds a new item on each call, owned by the caller; it does not follow later changes to the
    // member.
    return std::make_unique<SkillChipData>(nullptr, StatusUtil::GetSkillDataFromMemberData(mTransactioData));
}
