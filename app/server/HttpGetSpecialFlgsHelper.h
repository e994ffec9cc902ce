#pragma once

#include "engine/core/Ref.h"
#include "foundation/HttpManager.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class HttpGetSpecialFlgsHelperListener {
public:
    virtual ~HttpGetSpecialFlgsHelperListener() = default;
    virtual void OnFinishGetSpecialFlgs(const std::vector<int>& flgs) = 0;
    virtual void OnErrorGetSpecialFlgs() = 0;
};

// The partner game's four bonus flags of a user: Update links a partner id first, Request reads
// the flags file.
class HttpGetSpecialFlgsHelper : public HttpManagerListener,
                                 public HttpPushEventListener,
                                 public std::enable_shared_from_this<HttpGetSpecialFlgsHelper> {
public:
    static constexpr std::size_t FLAG_COUNT = 4;

    // POSTs uid and vtid; accepted: stores UserData.VtId, saves and reads the flags.
    static void Update(engine::Component* host, const std::string& userId, const std::string& vtId,
                       ListenerHandle<HttpGetSpecialFlgsHelperListener> listener);
    static void Request(engine::Component* host, const std::string& userId,
                        ListenerHandle<HttpGetSpecialFlgsHelperListener> listener);

    // Exactly four "."-separated integers (empty parts skipped), or nothing.
    static std::optional<std::vector<int>> ParseFlags(const std::string& body);

    HttpGetSpecialFlgsHelper(engine::Component* host, std::string userId, std::string vtId,
                             ListenerHandle<HttpGetSpecialFlgsHelperListener> listener);

    void OnFinishPushData(bool isError, const std::string& data) override;
    void OnHttpGetAsciiData(const std::string& data, bool isError) override;
    void OnHttpGetBinaryData(const std::vector<uint8_t>& data, bool isError) override {}

private:
    engine::Ref<engine::Component> mMono;
    std::string mUserId;
    std::string mVtId;
    ListenerHandle<HttpGetSpecialFlgsHelperListener> mListener;
};
