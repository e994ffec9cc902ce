/*
 * Presents one item chip row and its master to the screens: the spec and cool time texts, the
 * material text, and the check whether the chip can be created or levelled. The constructor
 * refuses a row without a master, and the other methods read the master unchecked on that ground.
 * Values that grow are worked out from the row's level at each call, so a changed level shows at
 * once.
 */
#include "model/items/ItemChipData.h"

#include "data/MyDatabase.h"
#include "data/tables/player/ItemChipTransactionTable.h"
#include "engine/core/GameError.h"
#include "foundation/Define.h"
#include "foundation/Format.h"
#include "foundation/StringUtil.h"
#include "model/StatusUtil.h"

ItemChipData::ItemChipData(BaseDataAdapter* adapter, ItemChipTransactionData data)
    : BaseData(adapter), mTransactioData(std::move(data)) {
    // Tests the member, not the parameter, because data has already been moved from. Master()
    // dereferences this pointer without a check of its own.
    if (!mTransactioData.masterData) {
        throw engine::ArgumentError("ItemChipData: chip " + std::to_string(mTransactioData.chipId) +
                                    " without its master");
    }
}

std::unique_ptr<BaseData> ItemChipData::Copy(BaseDataAdapter* adapter, int, int level, int, int, int) const {
    ItemChipTransactionData row = mTransactioData.Copy();
    row.level = level;
    return std::make_unique<ItemChipData>(adapter, std::move(row));
}

// Pairs the two master lists by position and drops ids of 0 or less. A missing level counts as 0:
// ids {4, 0, 9} with levels {2, 5} give {4, 2} and {9, 0}. Skipped ids still use up their
// position, which keeps later levels aligned.
std::optional<std::vector<IdAndNumPair>> ItemChipData::GetPremiseItemChipIdAndLevels() const {
    const std::vector<int> ids = StringUtil::ParseNumsArrayStringToIntList(Master().baseNeedChipIds);
    const std::vector<int> levels = StringUtil::ParseNumsArrayStringToIntList(Master().baseNeedChipLevels);
    std::vector<IdAndNumPair> list;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        if (ids[i] > 0) {
            list.push_back({ids[i], i < levels.size() ? levels[i] : 0});
        }
    }
    return list;
}

std::string ItemChipData::GetMainSpec() const {
    const Decimal value = StatusUtil::GetStatusValueForLabel(Master().specKind, Master().specValue, 0,
                                                             mTransactioData.level, 0, 0, Decimal(1));
    // The description is the format string, filled in order with the status value, atkNum and the
    // time. Dividing as Decimal keeps the fraction: an availableTime of 250 is shown as 2.5.
    return StringFormat(GetDescription(), value, Master().atkNum,
                        Decimal(Master().availableTime) / Decimal(100));
}

std::string ItemChipData::GetOption1() const {
    // The counts are shown as numbers (no leading zeros or blanks); a pair that is not
    // "id:count" is shown as stored.
    std::string text;
    std::string_view rest = Master().useMaterials;
    bool first = true;
    while (!rest.empty()) {
        const std::size_t dot = rest.find(Define::CHAR_PERIOD);
        const std::string_view pair = rest.substr(0, dot);
        // After the last pair there is no separator, so rest is emptied to end the loop;
        // substr(npos + 1) would start over from the beginning.
        rest = dot == std::string_view::npos ? std::string_view() : rest.substr(dot + 1);
        if (pair.empty()) {
            continue;
        }
        // The separator is written before each pair but the first, so empty pairs that were
        // skipped leave no doubled or trailing separator.
        if (!first) {
            text += Define::CHAR_PERIOD;
        }
        first = false;
        const std::size_t colon = pair.find(':');
        if (colon == std::string_view::npos) {
            text += pair;
            continue;
        }
        std::vector<int> count;
        // A count that cannot be read must not break the display. The catch leaves the list empty,
        // which the size test below treats like any other malformed count.
        try {
            count = StringUtil::ParseNumsArrayStringToIntList(pair.substr(colon + 1));
        } catch (const NumberFormatError&) {
            count.clear();
        }
        if (count.size() != 1) {
            text += pair;
            continue;
        }
        // The id part is copied as text and only the count is rebuilt from its number: "5:007"
        // becomes "5:7".
        text += std::string(pair.substr(0, colon)) + ":" + std::to_string(count[0]);
    }
    return text;
}

std::string ItemChipData::GetOption2() const {
    return StatusUtil::GetStatusLabel(Define::DB_STATUS_ID_COOLTIME, Master().coolTime, 0,
                                      mTransactioData.level, 0, 0, Decimal(1));
}

// The base check runs first in every case and its result stands alone once materials are short or
// the chip is created. Only an uncreated chip with enough materials goes on to the premises. A
// failed premise returns false without changing enoughFlgs here.
bool ItemChipData::IsPowerUpEnough(std::vector<bool>* enoughFlgs) {
    const bool materials = BaseData::IsPowerUpEnough(enoughFlgs);
    if (!materials || mTransactioData.releaseFlg) {
        return materials;
    }
    ItemChipTransactionTable* table = MyDatabase::Instance().GetItemChipTransactionTable();
    const std::vector<IdAndNumPair> premises =
        GetPremiseItemChipIdAndLevels().value_or(std::vector<IdAndNumPair>{});
    // With no premises the loop is skipped and the result is true. With premises, a null table
    // makes the first one fail. A needed level of 0 still requires the chip's row to exist.
    for (const IdAndNumPair& premise : premises) {
        std::optional<ItemChipTransactionData> chip =
            table != nullptr ? table->SelectFromPrimaryKey(premise.mId) : std::nullopt;
        // A premise the table lacks can never be met.
        if (!chip || chip->level < premise.mNum) {
            return false;
        }
    }
    return true;
}
