#pragma once

#include "app/server/ServerRecords.h"
#include "engine/core/Ref.h"
#include "foundation/HttpManager.h"

#include <functional>
#include <memory>
#include <string>

class HttpGetCompensationHelperListener {
public:
    virtual ~HttpGetCompensationHelperListener() = default;
    // No compensation (also for a reply that is not a sound one).
    virtual void OnHttpGetCompensation() = 0;
    virtual void OnHttpGetCompensation(const CompensationData& compensationData) = 0;
};

// A pending compensation of the user: first the per-user marker file, and only when it is there
// the compensation itself, which the server hands out once.
class HttpGetCompensationHelper : public HttpManagerListener,
                                  public std::enable_shared_from_this<HttpGetCompensationHelper> {
public:
    // Largest count of equipment, chips or members one entry may grant or take: a whole list.
    static constexpr int MAX_LIST_ENTRY_NUM = 100;

    static void Request(engine::Component* host, const std::string& uid,
                        ListenerHandle<HttpGetCompensationHelperListener> listener);

    // Whether a master row exists for an item of kind 1 to 4 and that id.
    using ItemExists = std::function<bool(int kind, int id)>;
    // The whole record is sound: equal array lengths, at least one entry, kinds 1 to 5, item ids
    // present in the master tables, counts within what a stock or a list can hold.
    static bool IsValid(const CompensationData& data, const ItemExists& exists);
    // Looks the ids up in the open game database's master tables; false when none is open.
    static bool ExistsInMasterTables(int kind, int id);

    HttpGetCompensationHelper(engine::Component* host, std::string uid,
                              ListenerHandle<HttpGetCompensationHelperListener> listener);

    void OnHttpGetAsciiData(const std::string& data, bool isError) override;
    void OnHttpGetBinaryData(const std::vector<uint8_t>& data, bool isError) override {}

private:
    void ReportNone();

    ListenerHandle<HttpGetCompensationHelperListener> mListener;
    engine::Ref<engine::Component> mMono;
    std::string mUid;
    bool mIsSecond = false;
};
