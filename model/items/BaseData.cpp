/*
 * Gives items their shared behaviour: display names, the next power-up step and the payment for it
 * from the stock. NextInfo asks the adapter for the step and keeps the answer until the item's
 * values change. IsPowerUpEnough compares that step with the stock, and TryPowerUp draws the
 * materials and settles the outcome without applying the new values to the item. CommitPowerUp
 * saves the drawn stock, so it has to follow TryPowerUp.
 */
#include "model/items/BaseData.h"

#include "data/MyDatabase.h"
#include "data/tables/player/ExpandableItemTransactionTable.h"
#include "data/tables/master/TextMasterData.h"
#include "engine/core/GameError.h"
#include "foundation/Define.h"
#include "foundation/Format.h"
#include "foundation/Log.h"
#include "foundation/StringUtil.h"
#include "foundation/TextManager.h"
#include "model/items/BaseDataAdapter.h"
#include "model/items/NextLevelSpecInfo.h"

#include <unordered_map>

namespace {

ExpandableItemTransactionTable& Stock() { return MyDatabase::Require<ExpandableItemTransactionTable>(); }

} // namespace

BaseData::~BaseData() = default;

std::string BaseData::GetItemNameForList() const {
    std::string name = GetItemName();
    // Without a slot the name stays plain; in slot 2 it becomes "[2]" and the name, inside the
    // rank colour.
    if (GetSlotId() == Define::NO_SLOT) {
        return name;
    }
    return WrapRankColor(GetRareRank(), StringFormat("[{0}]{1}", GetSlotId(), name));
}

std::unique_ptr<BaseData> BaseData::Copy(int rareRank, int level, int levelLimit, int grade,
                                         int gradeValue) const {
    return Copy(mAdapter, rareRank, level, levelLimit, grade, gradeValue);
}

// The item id is not compared, so this tells whether one item's values have changed, not whether
// two objects are the same item.
bool BaseData::Equals(const BaseData* data) const {
    if (data == nullptr) {
        return false;
    }
    return RareRank() == data->RareRank() && Level() == data->Level() && LevelLimit() == data->LevelLimit() &&
           Grade() == data->Grade() && GradeValue() == data->GradeValue() &&
           IsReleased() == data->IsReleased();
}

std::shared_ptr<NextLevelSpecInfo> BaseData::NextInfo() {
    // On the first call mCopy is empty, which Equals answers with false, so the step is created. A
    // null step is remembered too: an item at its top rank does not ask the adapter again until a
    // value changes.
    if (Equals(mCopy.get())) {
        Log::I("BaseData#NextInfo exist");
        return mNextInfo;
    }
    Log::I("BaseData#NextInfo create");
    // The snapshot holds the values the step was made from; a later change to any value in Equals
    // makes the next call build a new step.
    mCopy = Copy(mAdapter, RareRank(), Level(), LevelLimit(), Grade(), GradeValue());
    mNextInfo = mAdapter != nullptr ? mAdapter->GetNextLevelSpecInfo(*this) : nullptr;
    return mNextInfo;
}

bool BaseData::IsPowerUpEnough(std::vector<bool>* enoughFlgs) {
    Log::I("BaseData#IsPowerUpEnough");
    std::shared_ptr<NextLevelSpecInfo> info = NextInfo();
    return IsPowerUpEnough(info.get(), enoughFlgs);
}

bool BaseData::IsPowerUpEnough(const NextLevelSpecInfo* info, std::vector<bool>* enoughFlgs) {
    if (info == nullptr) {
        return false;
    }
    // No list means the step is free, as for talents.
    if (!info->mNeedMaterialList) {
        return true;
    }
    bool result = true;
    for (const IdAndNumPair& need : *info->mNeedMaterialList) {
        const bool enough = GetStockNum(need.mId) >= need.mNum;
        // With a flag vector the loop goes through the whole list and appends one flag per
        // material, in list order, after whatever the vector already holds. Without one, the first
        // shortage settles the answer.
        if (enoughFlgs != nullptr) {
            enoughFlgs->push_back(enough);
        } else if (!enough) {
            return false;
        }
        result = result && enough;
    }
    return result;
}

bool BaseData::TryPowerUp(bool& isSuccess, std::vector<IdAndNumPair>& useMaterialList) {
    Log::I("BaseData#TryPowerUp");
    std::shared_ptr<NextLevelSpecInfo> info = NextInfo();
    // On a shortage, or when there is no next step, nothing is drawn and both outputs stay as they
    // were. Past this point info is not null.
    if (!IsPowerUpEnough(info.get(), nullptr)) {
        Log::I("BaseData#TryPowerUp material is not enough");
        return false;
    }
    // The caller's list may already hold entries from earlier steps; only those added from here on
    // are drawn, so the earlier ones are not paid twice.
    const std::size_t first = useMaterialList.size();
    if (info->mNeedMaterialList) {
        useMaterialList.insert(useMaterialList.end(), info->mNeedMaterialList->begin(),
                               info->mNeedMaterialList->end());
    }
    ExpandableItemTransactionTable& stock = Stock();
    for (std::size_t i = first; i < useMaterialList.size(); ++i) {
        const IdAndNumPair& use = useMaterialList[i];
        // Material lists can hold zero counts, which PowerUpMaterialList::Place keeps.
        if (use.mNum <= 0) {
            continue;
        }
        // Every power-up material is of the cached kind, so this is the shared record that
        // CommitPowerUp writes.
        std::shared_ptr<ExpandableItemTransactionData> record = stock.FindRecord(use.mId);
        if (record != nullptr) {
            record->Draw(use.mNum);
        }
    }
    // The outcome is settled after the draw, so a failed attempt uses up its materials as well.
    // The return value only says that the attempt was made.
    isSuccess = info->IsSuccess();
    return true;
}

void BaseData::CommitPowerUp() { Stock().SaveCache(); }

std::string BaseData::GetText(int textId) {
    TextMasterTable* table = MyDatabase::Instance().GetTextMasterTable();
    if (table == nullptr) {
        return std::string();
    }
    // The text master is read-only, and a list cell reads several names per refresh: the keys are
    // kept per opened table and file rather than read with one statement (one file open) each.
    static const TextMasterTable* sCachedTable = nullptr;
    static std::string sCachedPath;
    static std::unordered_map<int, std::optional<std::string>> sDefines;
    // A table opened later can reuse the address of an old one, so the file path is compared as
    // well; a change in either drops the kept keys.
    if (sCachedTable != table || sCachedPath != table->GetDb().PathDb()) {
        sDefines.clear();
        sCachedTable = table;
        sCachedPath = table->GetDb().PathDb();
    }
    auto found = sDefines.find(textId);
    // An id without a row is stored as nullopt, so it is also queried only once and gives an empty
    // string from then on. Only the key is kept; TextManager is asked for the text on each call.
    if (found == sDefines.end()) {
        std::optional<TextMasterData> text = table->SelectFromPrimaryKey(textId);
        found =
            sDefines.emplace(textId, text ? std::optional<std::string>(text->define) : std::nullopt).first;
    }
    return found->second ? TextManager::Get(*found->second) : std::string();
}

std::string BaseData::WrapRankColor(int rank, const std::string& text) {
    switch (rank) {
    case 1:
        return "<color=#80FFFF>" + text + "</color>";
    case 2:
        return "<color=#FF9C9C>" + text + "</color>";
    case 3:
        return "<color=#FFFF80>" + text + "</color>";
    default:
        return text;
    }
}

std::string BaseData::RankedName(const std::string& name, int rank, int level) {
    std::string text = name;
    if (level > 0) {
        text += StringUtil::AddNumCode(level);
    }
    // The level goes inside the colour tag, so name and level share the rank's colour.
    return WrapRankColor(rank, text);
}

// An item without a record counts as a stock of 0, so a need of 0 is still met.
int64_t BaseData::GetStockNum(int itemId) {
    std::shared_ptr<ExpandableItemTransactionData> record = Stock().FindRecord(itemId);
    return record != nullptr ? record->GetNum() : 0;
}
