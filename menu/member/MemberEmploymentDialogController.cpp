/*
 * Runs one recruitment per button press. OnClickNormalButton() checks the materials,
 * GetRandomData() draws a master row, Employ() stores the new member and takes the price, and the
 * resulting row moves into the newcomer dialog. The database and the cached material counts must
 * change together, so Employ() snapshots the counts first and puts them back if anything in the
 * transaction throws. An exception from drawing or storing leaves the handler before a newcomer is
 * shown.
 */
#include "menu/member/MemberEmploymentDialogController.h"

#include <array>
#include <string>
#include <vector>

#include "data/DbTransaction.h"
#include "data/IdAndNumPair.h"
#include "data/MyDatabase.h"
#include "data/tables/master/MemberMasterTable.h"
#include "data/tables/player/ExpandableItemTransactionTable.h"
#include "data/tables/player/FooterMaterialHolder.h"
#include "data/tables/player/MemberTransactionTable.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameError.h"
#include "engine/core/Serialization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/AudioManager.h"
#include "foundation/Define.h"
#include "foundation/MyRandom.h"
#include "foundation/UiUtil.h"
#include "menu/member/NewMemberDialogBuilder.h"
#include "model/StatusUtil.h"
#include "model/items/MemberData.h"
#include "ui/ToastManager.h"

ENGINE_REGISTER_COMPONENT(MemberEmploymentDialogController);

namespace {

// Joins either the ids or the numbers with dots. The pairs (3, 10) and (7, 5) give "3.7" with
// `ids` true and "10.5" with it false; an empty list gives an empty string.
std::string Dotted(const std::vector<IdAndNumPair>& pairs, bool ids) {
    std::string out;
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        if (i > 0) out += '.';
        out += ids ? std::to_string(pairs[i].mId) : std::to_string(pairs[i].mNum);
    }
    return out;
}

// The six element-material records as they were, to be put back when the recruitment's
// transaction does not commit: the cache outlives a rollback and the footers heard the new counts.
class MaterialSnapshot {
public:
    // Walks the materials by consecutive item ids starting at DB_EX_ITEM_ID_FIRE, so those ids
    // must stay contiguous and MATERIAL_NUM long.
    MaterialSnapshot() {
        ExpandableItemTransactionTable& stock = MyDatabase::Require<ExpandableItemTransactionTable>();
        for (int i = 0; i < FooterMaterialHolder::MATERIAL_NUM; ++i) {
            std::shared_ptr<ExpandableItemTransactionData> record =
                stock.GetRecord(Define::DB_EX_ITEM_ID_FIRE + i);
            // The count and the update flag are copied by value, because the record itself is
            // shared and will show the new count after the price is taken.
            mSaved[static_cast<std::size_t>(i)] = {record, record->num, record->isUpdate};
        }
    }
    void Restore() const {
        for (const Saved& saved : mSaved) {
            saved.record->num = saved.num;
            saved.record->isUpdate = saved.isUpdate;
            // Goes through the holder as well as the record, so that the footers get the old count
            // back.
            FooterMaterialHolder::SetFooterMaterial(saved.record->itemId, saved.num);
        }
    }

private:
    struct Saved {
        std::shared_ptr<ExpandableItemTransactionData> record;
        int64_t num = 0;
        bool isUpdate = false;
    };
    std::array<Saved, FooterMaterialHolder::MATERIAL_NUM> mSaved;
};

} // namespace

void MemberEmploymentDialogController::Bind(engine::Binder& binder) {
    AbstractBaseManuDialogController::Bind(binder);
    binder.Ref("message", mMessage);
    binder.Ref("normalButton", mNormalButton);
}

void MemberEmploymentDialogController::Start() {
    AbstractBaseManuDialogController::Start();
    UiUtil::SetButton(*mNormalButton, [this] { OnClickNormalButton(); });
}

void MemberEmploymentDialogController::OnClickNormalButton() {
    AudioManager::PlaySound(Define::SOUND_BUTTON);
    // Tested before the draw, so a player who is short of materials gets a toast and no member is
    // drawn or written.
    if (!FooterMaterialHolder::IsOverAllMaterials(Define::NORMAL_GACHA_VAL)) {
        ToastManager::NotEnoughMaterials(*this);
        return;
    }
    const MemberMasterData master = GetRandomData();
    MemberTransactionData row = Employ(master);
    NewMemberDialogBuilder builder;
    // The row is moved into the dialog's data and must not be read after this line.
    builder.SetData(std::make_unique<MemberData>(nullptr, std::move(row)));
    builder.SetListener(this);
    builder.Show(GetGameObject());
}

// Draws by cumulative weight. With weights 5, 3 and 2 the sum is 10: r = 5 passes the first row,
// since 5 > 5 is false, and takes the second, since 8 > 5. The comparison is strict so that, for r
// of 0 or more, a row of weight 0 is not picked.
MemberMasterData MemberEmploymentDialogController::GetRandomData() {
    MemberMasterTable& table = MyDatabase::Require<MemberMasterTable>();
    const int sum = table.SumWeight(MEMBER_KIND);
    // Stops before the random generator is asked for a number from an empty range.
    if (sum <= 0) throw engine::GameError("MemberMaster: no member of kind 1 can be drawn");
    const int r = MyRandom::Get(sum);
    int running = 0;
    for (const MemberMasterData& row : table.SelectFromItemKind(MEMBER_KIND)) {
        running += row.weight;
        if (running > r) return row;
    }
    // Reached when the listed rows' weights add up to no more than r, meaning that they disagree
    // with SumWeight().
    throw engine::GameError("MemberMaster: the weight walk found no member");
}

MemberTransactionData MemberEmploymentDialogController::Employ(const MemberMasterData& master) {
    MemberTransactionData row;
    row.memberId = master.id;
    row.masterData = master;
    // A recruit starts outside the party; the formation dialog assigns slots.
    row.slotId = Define::NO_SLOT;
    const std::vector<IdAndNumPair> options = StatusUtil::GetOptionIdAndValues(OPTION_NUM, OPTION_CLS_COEF);
    // Both strings come from the same list in the same order, so the n-th id belongs to the n-th
    // value.
    row.optionIds = Dotted(options, true);
    row.optionValues = Dotted(options, false);

    // Must be taken before AddFooterMaterialAll() changes the counts, and outside the try block so
    // that the handler can reach it.
    const MaterialSnapshot before;
    try {
        // Declared inside the try block, so on an exception the transaction object is destroyed
        // before the handler restores the cached counts.
        DbTransaction scope;
        MyDatabase::Require<MemberTransactionTable>().AddNewRecord(row);
        FooterMaterialHolder::AddFooterMaterialAll(-Define::NORMAL_GACHA_VAL);
        FooterMaterialHolder::Save();
        // Committing inside the try block means that a commit that throws also restores the
        // counts.
        scope.Commit();
    } catch (...) {
        before.Restore();
        // Passed on so that the caller does not present a member that was not stored.
        throw;
    }
    return row;
}
