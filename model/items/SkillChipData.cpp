/*
 * Turns a skill-chip row and its master into the texts and checks the item screens need. The
 * customization id selects a set of factors, which the spec and option texts hand to StatusUtil
 * together with the row's rank, level, limit and grade value. Copy makes a second item with other
 * growth values and leaves this one unchanged.
 */
#include "model/items/SkillChipData.h"

#include "data/MyDatabase.h"
#include "data/tables/player/GameTransactionTable.h"
#include "data/tables/master/SkillChipCustomizeMasterTable.h"
#include "engine/core/GameError.h"
#include "foundation/Define.h"
#include "foundation/Format.h"
#include "foundation/StringUtil.h"
#include "foundation/TextManager.h"
#include "model/StatusUtil.h"

namespace {

// An id of 0 or less means no customization and skips the lookup. An absent table gives nullopt
// too, so callers have one empty case to handle.
std::optional<SkillChipCustomizeMasterData> Customize(int customizeId) {
    if (customizeId <= 0) {
        return std::nullopt;
    }
    SkillChipCustomizeMasterTable* table = MyDatabase::Instance().GetSkillChipCustomizeMasterTable();
    return table != nullptr ? table->SelectFromPrimaryKey(customizeId) : std::nullopt;
}

} // namespace

SkillChipData::CustomizeFactor SkillChipData::GetCustomizeFactor(int customizeId) {
    // Takes the digits and one decimal place, so 22 becomes 2.2 without passing through a binary
    // fraction.
    const auto tenth = [](int tenths) { return Decimal::FromParts(static_cast<unsigned>(tenths), 1, false); };
    switch (customizeId) {
    // The values follow the field order of CustomizeFactor: attack count, effect, MP use,
    // cooldown. This case doubles the attack count and sets the MP factor to 2.2.
    case 1:
        return {2, 1, tenth(22), 1};
    case 2:
        return {3, 1, tenth(36), 1};
    case 3:
        return {1, tenth(11), 1, 1};
    case 4:
        return {1, 1, 1, tenth(9)};
    case 5:
        return {1, 1, tenth(9), 1};
    // The two decimal places make the MP factor 0.75, which the tenth helper could not express.
    case 6:
        return {1, tenth(8), Decimal::FromParts(75, 2, false), 1};
    default:
        return {};
    }
}

SkillChipData::SkillChipData(BaseDataAdapter* adapter, SkillChipTransactionData data)
    : BaseData(adapter), mTransactioData(std::move(data)) {
    // Master() dereferences this field unchecked, so a row without it is refused here, before a
    // getter can be called.
    if (!mTransactioData.masterData) {
        throw engine::ArgumentError("SkillChipData: row " + std::to_string(mTransactioData.id) +
                                    " without its master");
    }
}

std::unique_ptr<BaseData> SkillChipData::Copy(BaseDataAdapter* adapter, int rareRank, int level,
                                              int levelLimit, int grade, int gradeValue) const {
    // The five arguments replace the row's growth values; everything else is what the row's own
    // Copy carries over.
    SkillChipTransactionData row = mTransactioData.Copy();
    row.rank = rareRank;
    row.level = level;
    row.levelLimit = levelLimit;
    row.grade = grade;
    row.gradeValue = gradeValue;
    return std::make_unique<SkillChipData>(adapter, std::move(row));
}

std::optional<BaseData::TextPair> SkillChipData::GetInfoDetail1() const {
    std::optional<SkillChipCustomizeMasterData> customize = Customize(mTransactioData.customizeId);
    if (!customize) {
        // An uncustomized chip returns a present but default pair, not nullopt, so a caller cannot
        // use has_value to detect a customization.
        return TextPair{};
    }
    return TextPair{GetText(customize->nameId), GetText(customize->descriptionId)};
}

std::string SkillChipData::GetItemName() const {
    return RankedName(GetText(Master().nameId), mTransactioData.rank, mTransactioData.level);
}

std::string SkillChipData::GetInfo1() const {
    std::optional<SkillChipCustomizeMasterData> customize = Customize(mTransactioData.customizeId);
    return customize ? GetText(customize->nameId) : std::string();
}

std::string SkillChipData::GetInfo3() const { return StringUtil::AddNumCode(mTransactioData.levelLimit); }

std::string SkillChipData::GetInfo4() const {
    return StringFormat("{0} ({1})", StringUtil::AddNumCode(mTransactioData.grade),
                        mTransactioData.gradeValue);
}

std::string SkillChipData::GetMainSpec() const {
    const SkillChipTransactionData& row = mTransactioData;
    const CustomizeFactor factor = GetCustomizeFactor(row.customizeId);
    const int atkNum = Master().atkNum * factor.atkNumScale;
    const Decimal value =
        StatusUtil::GetStatusValueForLabel(Master().specKind, Master().specValue, row.rank, row.level,
                                           row.levelLimit, row.gradeValue, factor.effectCoef);
    // Divided as a decimal, so a stored 250 gives 2.5 and not 2.
    const Decimal duration = Decimal(Master().availableTime) / Decimal(100);
    // The description text is itself the format: {0} takes the effect value and {1} the duration.
    std::string text = StringFormat(GetDescription(), value, duration);
    // The test uses the customized count. A master count of 1 shows no suffix by itself, but
    // customization 1 makes it 2 and adds ×2回.
    if (atkNum >= 2) {
        return StringFormat("{0} ×{1}回", text, atkNum);
    }
    return text;
}

std::string SkillChipData::GetSubSpec() const {
    return StringFormat("{0} {1}", TextManager::Get(TextManager::KEY::LABEL_OPTION_FIXED),
                        StatusUtil::GetOptionStatusLabel(Master().fixedOptionId, Master().fixedOptionValue));
}

std::string SkillChipData::GetPowerUpSpec() const {
    return StringFormat("{0}、{1}", GetMainSpec(), GetOption1());
}

std::string SkillChipData::GetOption1() const {
    const SkillChipTransactionData& row = mTransactioData;
    // Uses the same growth inputs as the main spec, but with the MP factor in place of the effect
    // factor.
    return StatusUtil::GetStatusLabel(Define::DB_STATUS_ID_USE_MP, Master().useMp, row.rank, row.level,
                                      row.levelLimit, row.gradeValue,
                                      GetCustomizeFactor(row.customizeId).useMpCoef);
}

std::string SkillChipData::GetOption2() const {
    const SkillChipTransactionData& row = mTransactioData;
    return StatusUtil::GetStatusLabel(Define::DB_STATUS_ID_COOLTIME, Master().coolTime, row.rank, row.level,
                                      row.levelLimit, row.gradeValue,
                                      GetCustomizeFactor(row.customizeId).coolTimeCoef);
}

bool SkillChipData::IsPowerUpEnough(std::vector<bool>* enoughFlgs) {
    // Run and stored before the level test, because putting the call behind a failed && would
    // leave enoughFlgs unprocessed.
    const bool materials = BaseData::IsPowerUpEnough(enoughFlgs);
    GameTransactionTable* game = MyDatabase::Instance().GetGameTransactionTable();
    // Without the game table the level counts as 0, so a chip that needs level 1 or more is
    // refused.
    const int playerLevel = game != nullptr ? game->GetData().level : 0;
    return materials && playerLevel >= Master().needCharacterLevel;
}
