/*
 * Turns one owned equipment row and its master row into the texts and numbers the screens ask for.
 * Material and nickname rows are looked up again at each call, so a changed id in the row shows at
 * the next call; only the parsed random options are cached. A missing material or nickname row
 * gives empty text instead of an error. A missing equipment master is refused at construction,
 * because most getters dereference it without a check.
 */
#include "model/items/EquipItemData.h"

#include "data/MyDatabase.h"
#include "data/tables/master/MaterialMasterTable.h"
#include "data/tables/master/NicknameMasterTable.h"
#include "engine/core/GameError.h"
#include "foundation/Define.h"
#include "foundation/Format.h"
#include "foundation/StringUtil.h"
#include "foundation/TextManager.h"
#include "model/StatusUtil.h"

namespace {

// Picks the option list that fits the equipment kind: 1 to 5 take A to E, and any other value
// falls to F. The cases must stay in step with MaterialValuesOf, since the ids and values are
// paired by position afterwards.
const std::string& MaterialIdsOf(const MaterialMasterData& data, int kind) {
    switch (kind) {
    case 1:
        return data.optionIdsA;
    case 2:
        return data.optionIdsB;
    case 3:
        return data.optionIdsC;
    case 4:
        return data.optionIdsD;
    case 5:
        return data.optionIdsE;
    default:
        return data.optionIdsF;
    }
}

const std::string& MaterialValuesOf(const MaterialMasterData& data, int kind) {
    switch (kind) {
    case 1:
        return data.optionValuesA;
    case 2:
        return data.optionValuesB;
    case 3:
        return data.optionValuesC;
    case 4:
        return data.optionValuesD;
    case 5:
        return data.optionValuesE;
    default:
        return data.optionValuesF;
    }
}

// Labels of the pairs at the same positions of two dotted lists, joined by the double-byte comma.
std::string JoinOptionLabels(const std::string& ids, const std::string& values) {
    const std::vector<int> idList = StringUtil::ParseNumsArrayStringToIntList(ids);
    const std::vector<int> valueList = StringUtil::ParseNumsArrayStringToIntList(values);
    std::string text;
    // Stops at the shorter list: three ids with two values give two labels, and the third id is
    // dropped. The comma depends on the text so far and not on i, so an empty first label leaves
    // no leading comma.
    for (std::size_t i = 0; i < idList.size() && i < valueList.size(); ++i) {
        if (!text.empty()) {
            text += Define::DOUBLE_BYTE_COMMA;
        }
        text += StatusUtil::GetOptionStatusLabel(idList[i], valueList[i]);
    }
    return text;
}

// A missing table and a missing row both come back as nullopt, so callers need one check for the
// two cases.
std::optional<NicknameMasterData> Nickname(int id) {
    NicknameMasterTable* table = MyDatabase::Instance().GetNicknameMasterTable();
    return table != nullptr ? table->SelectFromPrimaryKey(id) : std::nullopt;
}

} // namespace

EquipItemData::EquipItemData(BaseDataAdapter* adapter, EquipItemTransactionData data)
    : BaseData(adapter), mTransactioData(std::move(data)) {
    // Tests the member and not the parameter, which has already been moved from here. Master()
    // relies on this check.
    if (!mTransactioData.masterData) {
        throw engine::ArgumentError("EquipItemData: row " + std::to_string(mTransactioData.id) +
                                    " without its master");
    }
}

std::unique_ptr<BaseData> EquipItemData::Copy(BaseDataAdapter* adapter, int rareRank, int level,
                                              int levelLimit, int grade, int gradeValue) const {
    // The growth values go into a copied row, so this item keeps its own state and nothing is
    // written to the table. The new item passes through the constructor's master check again.
    EquipItemTransactionData row = mTransactioData.Copy();
    row.rank = rareRank;
    row.level = level;
    row.levelLimit = levelLimit;
    row.grade = grade;
    row.gradeValue = gradeValue;
    return std::make_unique<EquipItemData>(adapter, std::move(row));
}

// Dereferences without a check. Code that edits the row through GetTransactionData must therefore
// leave masterData set.
const EquipItemMasterData& EquipItemData::Master() const { return *mTransactioData.masterData; }

std::optional<BaseData::TextPair> EquipItemData::GetInfoDetail1() const {
    // No material gives a pair of empty texts and not nullopt, which is the base class's answer
    // for kinds that lack this detail altogether. Element 0 is the name, element 1 the option
    // labels.
    if (mTransactioData.materialId <= 0) {
        return TextPair{};
    }
    MaterialMasterTable* table = MyDatabase::Instance().GetMaterialMasterTable();
    std::optional<MaterialMasterData> material =
        table != nullptr ? table->SelectFromPrimaryKey(mTransactioData.materialId) : std::nullopt;
    if (!material) {
        return TextPair{};
    }
    // One material can carry different options for each equipment kind, so the kind of this piece
    // selects both lists.
    const int kind = Master().kind;
    return TextPair{GetText(material->nameId),
                    JoinOptionLabels(MaterialIdsOf(*material, kind), MaterialValuesOf(*material, kind))};
}

std::optional<BaseData::TextPair> EquipItemData::GetInfoDetail2() const {
    if (mTransactioData.nicknameId <= 0) {
        return TextPair{};
    }
    TextPair result;
    // One stored id stands for several nickname parts. Their names are run together without a
    // separator, while their option labels are joined by commas; a part without a master row is
    // skipped and the others still show.
    for (const int part : StatusUtil::SplitNicknameId(mTransactioData.nicknameId)) {
        std::optional<NicknameMasterData> nickname = Nickname(part);
        if (!nickname) {
            continue;
        }
        result[0] += GetText(nickname->nameId);
        const std::string labels = JoinOptionLabels(nickname->optionIds, nickname->optionValues);
        // The comma goes in only between two non-empty label texts, so a part without options
        // leaves no stray separator. Labels "" and then "X" give just "X".
        if (!result[1].empty() && !labels.empty()) {
            result[1] += Define::DOUBLE_BYTE_COMMA;
        }
        result[1] += labels;
    }
    return result;
}

std::string EquipItemData::GetBasePrices() const { return Master().basePrices; }

int EquipItemData::GetMasterId() const { return Master().id; }

int EquipItemData::GetItemKind() const { return Master().kind; }

int EquipItemData::GetItemClass() const { return Master().cls; }

std::string EquipItemData::GetItemName() const {
    return RankedName(GetText(Master().nameId), mTransactioData.rank, GetLevel());
}

std::string EquipItemData::GetItemNameForList() const {
    std::string name = GetItemName();
    if (SlotId() == Define::NO_SLOT) {
        return name;
    }
    // The name arrives already coloured from RankedName; the outer wrap extends the rank colour to
    // the equip mark in front of it.
    return WrapRankColor(mTransactioData.rank, StringFormat("[{0}]{1}", Define::EQUIP_MARK, name));
}

std::string EquipItemData::GetDescription() const { return GetText(Master().descriptionId); }

std::string EquipItemData::GetInfo1() const {
    MaterialMasterTable* table = MyDatabase::Instance().GetMaterialMasterTable();
    if (table == nullptr || mTransactioData.materialId <= 0) {
        return std::string();
    }
    std::optional<MaterialMasterData> material = table->SelectFromPrimaryKey(mTransactioData.materialId);
    return material ? GetText(material->nameId) : std::string();
}

std::string EquipItemData::GetInfo2() const {
    if (mTransactioData.nicknameId <= 0) {
        return std::string();
    }
    std::string names;
    for (const int part : StatusUtil::SplitNicknameId(mTransactioData.nicknameId)) {
        if (std::optional<NicknameMasterData> nickname = Nickname(part)) {
            names += GetText(nickname->nameId);
        }
    }
    return names;
}

std::string EquipItemData::GetInfo3() const { return StringUtil::AddNumCode(mTransactioData.levelLimit); }

std::string EquipItemData::GetInfo4() const {
    return StringFormat("{0} ({1})", StringUtil::AddNumCode(mTransactioData.grade),
                        mTransactioData.gradeValue);
}

std::string EquipItemData::GetMainSpec() const {
    // All growth values come from the held row, so calling this on an item made by Copy shows the
    // spec for the copied rank, level and grade value. The grade itself is not an input, only
    // gradeValue is.
    const EquipItemTransactionData& row = mTransactioData;
    return StatusUtil::GetStatusLabel(Master().specKind, Master().specValue, row.rank, row.level,
                                      row.levelLimit, row.gradeValue, Decimal(1));
}

std::string EquipItemData::GetSubSpec() const {
    const EquipItemTransactionData& row = mTransactioData;
    // A piece without a sub spec passes kind 0 and value 0 on to the label function instead of
    // returning early. GetPowerUpSpec tests the same kind 0 to leave the sub spec out.
    const int kind = row.subSpecData ? row.subSpecData->specKind : 0;
    const int value = row.subSpecData ? row.subSpecData->specValue : 0;
    return StatusUtil::GetStatusLabel(kind, value, row.rank, row.level, row.levelLimit, row.gradeValue,
                                      Decimal(1));
}

std::string EquipItemData::GetPowerUpSpec() const {
    const int subKind = mTransactioData.subSpecData ? mTransactioData.subSpecData->specKind : 0;
    // Without a sub spec, or with one of the DB_STATUS_ID_ATK_SPEED kind, the main spec stands
    // alone, so no comma is left hanging behind it.
    if (subKind == 0 || subKind == Define::DB_STATUS_ID_ATK_SPEED) {
        return GetMainSpec();
    }
    return GetMainSpec() + Define::DOUBLE_BYTE_COMMA + GetSubSpec();
}

std::string EquipItemData::GetOption1() const {
    // The fixed option belongs to the master row, so pieces with the same master share it; the
    // random ones are stored per piece.
    return StringFormat("{0} {1}", TextManager::Get(TextManager::KEY::LABEL_OPTION_FIXED),
                        StatusUtil::GetOptionStatusLabel(Master().fixedOptionId, Master().fixedOptionValue));
}

void EquipItemData::GetOption() const {
    // Compares the whole texts because GetTransactionData hands out the row for direct editing,
    // and such an edit has no way to mark the cache as stale.
    if (mIsOptionParsed && mOptionIds == mTransactioData.optionIds &&
        mOptionValues == mTransactioData.optionValues) {
        return;
    }
    mOptionIds = mTransactioData.optionIds;
    mOptionValues = mTransactioData.optionValues;
    mOptionIdList = StringUtil::ParseNumsArrayStringToIntList(mOptionIds);
    mOptionValueList = StringUtil::ParseNumsArrayStringToIntList(mOptionValues);
    mIsOptionParsed = true;
}

std::optional<IdAndNumPair> EquipItemData::RawOption(std::size_t index) const {
    GetOption();
    IdAndNumPair pair;
    // Id and value are bounded separately: with two ids and one value, index 1 gets its id and a
    // default number. The result always holds a pair, which RandomOptionLabel relies on when it
    // dereferences it unchecked.
    if (index < mOptionIdList.size()) {
        pair.mId = mOptionIdList[index];
    }
    if (index < mOptionValueList.size()) {
        pair.mNum = mOptionValueList[index];
    }
    return pair;
}

std::string EquipItemData::RandomOptionLabel(std::size_t index) const {
    static constexpr TextManager::KEY KEYS[] = {
        TextManager::KEY::LABEL_OPTION_1, TextManager::KEY::LABEL_OPTION_2, TextManager::KEY::LABEL_OPTION_3};
    const std::optional<IdAndNumPair> option = RawOption(index);
    // KEYS is indexed without a check, so index must stay within 0 to 2. The cast to int loses
    // nothing, since the number was read from a list of int or is the pair's default.
    return StringFormat("{0} {1}", TextManager::Get(KEYS[index]),
                        StatusUtil::GetOptionStatusLabel(option->mId, static_cast<int>(option->mNum)));
}
