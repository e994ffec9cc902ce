/*
 * Posts a user's new name and reports the outcome to a listener. Request sends the form with a
 * fresh helper, and OnFinishPushData judges the reply; a null host sends nothing and calls nobody.
 */
#include "app/server/HttpUpdateUserNameHelper.h"

#include "app/server/ServerApi.h"
#include "foundation/Define.h"
#include "foundation/Log.h"

void HttpUpdateUserNameHelper::Request(engine::Component* host, const std::string& uid,
                                       const std::string& name,
                                       ListenerHandle<HttpUpdateUserNameListener> listener) {
    if (host == nullptr) return;
    HttpForm form;
    form.AddField("uid", uid);
    form.AddField("name", name);
    HttpManager::PushData(host, Define::SERVER_URL_UPDATE_USERNAME(), std::move(form),
                          std::make_shared<HttpUpdateUserNameHelper>(std::move(listener)));
}

HttpUpdateUserNameHelper::HttpUpdateUserNameHelper(ListenerHandle<HttpUpdateUserNameListener> listener)
    : mListener(std::move(listener)) {}

void HttpUpdateUserNameHelper::OnFinishPushData(bool isError, const std::string& data) {
    Log::I("HttpUpdateUserNameHelper#OnFinishPushData data=" + ServerApi::MaskIds(data));
    auto* listener = mListener.Get();
    if (listener == nullptr) return;
    // An empty reply counts as success here: only a transport error or the text "error" in the
    // reply fails, and the listener then gets the reply text.
    if (!isError && data.find("error") == std::string::npos) {
        listener->OnUpdateUserName();
    } else {
        listener->OnUpdateUserNameError(data);
    }
}
