#pragma once

#include "engine/core/Ref.h"
#include "foundation/HttpManager.h"

#include <memory>
#include <string>

class HttpGetSettingMenuHelperListener {
public:
    virtual ~HttpGetSettingMenuHelperListener() = default;
    // The reply text as received, for the caller to cache; version is the one passed in.
    virtual void OnFinishGetSettingMenu(int version, const std::string& jsonData) = 0;
    virtual void OnErrorGetSettingMenu() = 0;
};

// The server-supplied rows of the settings list. A reply that is empty or not a SettingMenu record
// is asked for again; the third failure is reported.
class HttpGetSettingMenuHelper : public HttpManagerListener,
                                 public std::enable_shared_from_this<HttpGetSettingMenuHelper> {
public:
    static constexpr int MAX_ATTEMPTS = 3;

    static void Request(int version, engine::Component* host,
                        ListenerHandle<HttpGetSettingMenuHelperListener> listener);

    HttpGetSettingMenuHelper(int version, engine::Component* host,
                             ListenerHandle<HttpGetSettingMenuHelperListener> listener);

    void OnHttpGetAsciiData(const std::string& data, bool isError) override;
    void OnHttpGetBinaryData(const std::vector<uint8_t>& data, bool isError) override {}

private:
    engine::Ref<engine::Component> mMono;
    std::string mUrl;
    int mRetryCount = 0;
    int mVersion = 0;
    ListenerHandle<HttpGetSettingMenuHelperListener> mListener;
};
