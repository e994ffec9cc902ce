/*
 * Fetches a compensation in two requests that answer to the same method, with mIsSecond telling
 * the replies apart. The first reply only decides whether the second request is made. The second
 * is parsed and checked as a whole, and the listener then receives either the record or the call
 * without one.
 */
#include "app/server/HttpGetCompensationHelper.h"

#include "app/server/ServerApi.h"
#include "data/MyDatabase.h"
#include "data/tables/master/EquipItemMasterTable.h"
#include "data/tables/master/ExpandableItemMasterData.h"
#include "data/tables/master/MemberMasterTable.h"
#include "data/tables/master/SkillChipMasterTable.h"
#include "engine/core/Component.h"
#include "foundation/Define.h"
#include "foundation/JsonRecordReader.h"
#include "foundation/Log.h"

void HttpGetCompensationHelper::Request(engine::Component* host, const std::string& uid,
                                        ListenerHandle<HttpGetCompensationHelperListener> listener) {
    if (host == nullptr) return;
    // Must be owned by a shared_ptr, because the second request passes shared_from_this.
    auto helper = std::make_shared<HttpGetCompensationHelper>(host, uid, std::move(listener));
    HttpManager::GetAsciiData(host, ServerApi::Url(Define::SERVER_URL_GET_COMPENSATION_FILE(), uid), helper);
}

HttpGetCompensationHelper::HttpGetCompensationHelper(
    engine::Component* host, std::string uid, ListenerHandle<HttpGetCompensationHelperListener> listener)
    : mListener(std::move(listener)), mMono(host), mUid(std::move(uid)) {}

void HttpGetCompensationHelper::OnHttpGetAsciiData(const std::string& data, bool isError) {
    if (!mIsSecond) {
        // The marker's body means nothing; only whether it could be fetched.
        if (isError) return ReportNone();
        // Set before the next request, since its reply arrives in this same method and would
        // otherwise be taken for the marker again.
        mIsSecond = true;
        HttpManager::GetAsciiData(mMono.Get(), ServerApi::Url(Define::SERVER_URL_GET_COMPENSATION(), mUid),
                                  shared_from_this());
        return;
    }
    std::optional<CompensationData> record;
    if (!data.empty()) record = JsonRecordReader::Parse<CompensationData>(data);
    // An empty or unreadable reply and a record that fails the check end the same way; only the
    // failing record is logged.
    if (!record || !IsValid(*record, &ExistsInMasterTables)) {
        if (record) Log::I("HttpGetCompensationHelper: a compensation that is not sound was ignored");
        return ReportNone();
    }
    if (auto* listener = mListener.Get()) listener->OnHttpGetCompensation(*record);
}

void HttpGetCompensationHelper::ReportNone() {
    if (auto* listener = mListener.Get()) listener->OnHttpGetCompensation();
}

// One bad entry rejects the whole record, so nothing is granted in part. The three arrays are read
// in parallel, which is why their lengths are compared before any element is used.
bool HttpGetCompensationHelper::IsValid(const CompensationData& data, const ItemExists& exists) {
    std::size_t count = data.kind.size();
    if (count == 0 || data.id.size() != count || data.num.size() != count) return false;
    for (std::size_t i = 0; i < count; ++i) {
        int kind = data.kind[i];
        int num = data.num[i];
        if (kind < 1 || kind > CompensationData::KIND_EXP) return false;
        // Entries of this kind skip both the count limit and the table lookup, so their id is not
        // examined.
        if (kind == CompensationData::KIND_EXP) continue;
        // Stackable counts are 64-bit in the stock, so any 32-bit amount fits; whole items are
        // bounded by the largest list.
        if (kind != 4 && (num > MAX_LIST_ENTRY_NUM || num < -MAX_LIST_ENTRY_NUM)) return false;
        // For kind 1, counts of 100 and -100 get this far while 101 has already failed; a kind 4
        // entry of 5000 is decided by this lookup alone.
        if (!exists(kind, data.id[i])) return false;
    }
    return true;
}

bool HttpGetCompensationHelper::ExistsInMasterTables(int kind, int id) {
    MyDatabase& db = MyDatabase::Instance();
    // With no open database no id can be confirmed, so IsValid rejects every record that has an
    // item entry.
    if (!db.IsOpen()) return false;
    switch (kind) {
    case 1:
        return db.GetEquipItemMasterTable()->SelectFromPrimaryKey(id).has_value();
    case 2:
        return db.GetSkillChipMasterTable()->SelectFromPrimaryKey(id).has_value();
    case 3:
        return db.GetMemberMasterTable()->SelectFromPrimaryKey(id).has_value();
    case 4:
        return db.GetExpandableItemMasterTable()->SelectFromPrimaryKey(id).has_value();
    default:
        return false;
    }
}
