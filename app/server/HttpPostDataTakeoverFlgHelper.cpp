/*
 * Posts a takeover flag for a user and turns the text reply into one of two listener calls.
 * Request fills the form and hands HttpManager a new helper, whose OnFinishPushData later judges
 * the reply. With a null host nothing is sent and the listener hears nothing.
 */
#include "app/server/HttpPostDataTakeoverFlgHelper.h"

#include "app/server/ServerApi.h"
#include "foundation/Define.h"
#include "foundation/Log.h"

void HttpPostDataTakeoverFlgHelper::Request(engine::Component* host, const std::string& uid, int dataVersion,
                                            int flg,
                                            ListenerHandle<HttpPostDataTakeoverFlgListener> listener) {
    if (host == nullptr) return;
    Log::I("***flg(1:引き継ぎ開始、2:引き継ぎ中断):" + std::to_string(flg));
    HttpForm form;
    form.AddField("uid", uid);
    form.AddField("flg", flg);
    form.AddField("dataVersion", dataVersion);
    HttpManager::PushData(host, Define::SERVER_URL_POST_DATA_TAKEOVER_ID(), std::move(form),
                          std::make_shared<HttpPostDataTakeoverFlgHelper>(std::move(listener)));
}

HttpPostDataTakeoverFlgHelper::HttpPostDataTakeoverFlgHelper(
    ListenerHandle<HttpPostDataTakeoverFlgListener> listener)
    : mListener(std::move(listener)) {}

void HttpPostDataTakeoverFlgHelper::OnFinishPushData(bool isError, const std::string& data) {
    Log::I("HttpPostDataTakeoverFlgHelper#OnFinishPushData data=" + ServerApi::MaskIds(data));
    // The listener is looked up only when the reply arrives, because it may have gone away
    // meanwhile.
    auto* listener = mListener.Get();
    if (listener == nullptr) return;
    // The comparison is exact: "ok" followed by a line feed goes to the error branch, with that
    // text.
    if (!isError && data == "ok") {
        listener->OnPostDataTakeoverFlg();
    } else {
        listener->OnPostDataTakeoverFlgError(data);
    }
}
