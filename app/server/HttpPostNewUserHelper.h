#pragma once

#include "app/server/ServerRecords.h"
#include "foundation/HttpManager.h"

#include <memory>
#include <optional>
#include <string>

class HttpPostNewUserHelperListener {
public:
    virtual ~HttpPostNewUserHelperListener() = default;
    virtual void OnHttpPostNewUser(const UserInfo& info) = 0;
    virtual void OnHttpPostNewUserError() = 0;
};

// Registers a new user: fields uid (only when given), name and pass. The reply must be exactly
// "<user id>\n<public id>" with the user id in its 13-character form.
class HttpPostNewUserHelper : public HttpPushEventListener {
public:
    static void Request(engine::Component* host, const std::string& name, const std::string& pass,
                        ListenerHandle<HttpPostNewUserHelperListener> listener);
    static void Request(engine::Component* host, const std::string& uid, const std::string& name,
                        const std::string& pass, ListenerHandle<HttpPostNewUserHelperListener> listener);

    // The user of a registration reply sent with uid, or nothing when the reply is refused.
    static std::optional<UserInfo> ParseReply(const std::string& body, const std::string& uid);

    HttpPostNewUserHelper(std::string uid, ListenerHandle<HttpPostNewUserHelperListener> listener);
    void OnFinishPushData(bool isError, const std::string& data) override;

private:
    std::string mUid;
    ListenerHandle<HttpPostNewUserHelperListener> mListener;
};
