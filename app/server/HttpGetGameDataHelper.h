#pragma once

#include "foundation/HttpManager.h"

#include <memory>
#include <string>

class HttpGetGameDataHelperListener {
public:
    virtual ~HttpGetGameDataHelperListener() = default;
    // The download is sound and staged (SaveDataInstaller); installing it is the caller's step.
    virtual void OnHttpGetGameData() = 0;
    // Nothing was staged and nothing changed.
    virtual void OnHttpGetGameDataError() = 0;
};

// Downloads the user's save data for the current data version. A transport error, an error status
// or fewer than 250 bytes fail; so does anything that is not sound save data of this game.
class HttpGetGameDataHelper : public HttpManagerListener {
public:
    static void Request(engine::Component* host, const std::string& uid,
                        ListenerHandle<HttpGetGameDataHelperListener> listener);

    explicit HttpGetGameDataHelper(ListenerHandle<HttpGetGameDataHelperListener> listener);
    void OnHttpGetAsciiData(const std::string& data, bool isError) override {}
    void OnHttpGetBinaryData(const std::vector<uint8_t>& data, bool isError) override;

private:
    ListenerHandle<HttpGetGameDataHelperListener> mListener;
};
