/*
 * Declares the name update request and the listener that receives its result, held by handle so
 * that it may disappear before the reply.
 */
#pragma once

#include "foundation/HttpManager.h"

#include <memory>
#include <string>

class HttpUpdateUserNameListener {
public:
    virtual ~HttpUpdateUserNameListener() = default;
    virtual void OnUpdateUserName() = 0;
    // errorMsg is the reply text as received, not a message prepared for display.
    virtual void OnUpdateUserNameError(const std::string& errorMsg) = 0;
};

// Sends the character name to the server: fields uid and name.
class HttpUpdateUserNameHelper : public HttpPushEventListener {
public:
    static void Request(engine::Component* host, const std::string& uid, const std::string& name,
                        ListenerHandle<HttpUpdateUserNameListener> listener);

    explicit HttpUpdateUserNameHelper(ListenerHandle<HttpUpdateUserNameListener> listener);
    void OnFinishPushData(bool isError, const std::string& data) override;

private:
    ListenerHandle<HttpUpdateUserNameListener> mListener;
};
