#pragma once

#include "foundation/HttpManager.h"

#include <memory>
#include <string>

class HttpPostDataTakeoverFlgListener {
public:
    virtual ~HttpPostDataTakeoverFlgListener() = default;
    virtual void OnPostDataTakeoverFlg() = 0;
    // The reply text (possibly empty); "al" means the takeover had already been ended.
    virtual void OnPostDataTakeoverFlgError(const std::string& errorMsg) = 0;
};

// Opens (flg 1) or ends (flg 2) the user's takeover: fields uid, flg, dataVersion. Only the exact
// reply "ok" succeeds.
class HttpPostDataTakeoverFlgHelper : public HttpPushEventListener {
public:
    static constexpr int FLG_START = 1;
    static constexpr int FLG_END = 2;

    static void Request(engine::Component* host, const std::string& uid, int dataVersion, int flg,
                        ListenerHandle<HttpPostDataTakeoverFlgListener> listener);

    explicit HttpPostDataTakeoverFlgHelper(ListenerHandle<HttpPostDataTakeoverFlgListener> listener);
    void OnFinishPushData(bool isError, const std::string& data) override;

private:
    ListenerHandle<HttpPostDataTakeoverFlgListener> mListener;
};
