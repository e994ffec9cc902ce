/*
 * Registers a user and turns the two-line reply into a UserInfo. The overload without a uid
 * forwards an empty one, which leaves the field out of the form. The helper keeps the uid until
 * the reply comes, because the reply does not carry it and ParseReply has to put it into the
 * record.
 */
#include "app/server/HttpPostNewUserHelper.h"

#include "app/server/ServerApi.h"
#include "foundation/Define.h"
#include "foundation/Log.h"

void HttpPostNewUserHelper::Request(engine::Component* host, const std::string& name, const std::string& pass,
                                    ListenerHandle<HttpPostNewUserHelperListener> listener) {
    Request(host, "", name, pass, std::move(listener));
}

void HttpPostNewUserHelper::Request(engine::Component* host, const std::string& uid, const std::string& name,
                                    const std::string& pass,
                                    ListenerHandle<HttpPostNewUserHelperListener> listener) {
    if (host == nullptr) return;
    HttpForm form;
    if (!uid.empty()) form.AddField("uid", uid);
    form.AddField("name", name);
    form.AddField("pass", pass);
    HttpManager::PushData(host, Define::SERVER_URL_POST_NEW_USER(), std::move(form),
                          std::make_shared<HttpPostNewUserHelper>(uid, std::move(listener)));
}

HttpPostNewUserHelper::HttpPostNewUserHelper(std::string uid,
                                             ListenerHandle<HttpPostNewUserHelperListener> listener)
    : mUid(std::move(uid)), mListener(std::move(listener)) {}

std::optional<UserInfo> HttpPostNewUserHelper::ParseReply(const std::string& body, const std::string& uid) {
    // The word "error" anywhere refuses the reply, even inside an otherwise well-formed one.
    if (body.empty() || body.find("error") != std::string::npos) return std::nullopt;
    std::size_t lineFeed = body.find('\n');
    // Exactly two parts: one line feed, so a reply ending in a line feed has three.
    if (lineFeed == std::string::npos || body.find('\n', lineFeed + 1) != std::string::npos)
        return std::nullopt;
    std::string userId = body.substr(0, lineFeed);
    // "AB12-CD34-EF5\nxyz" gives user id "AB12-CD34-EF5" and public id "xyz". With "\r\n" as
    // separator the first part has 14 characters and is refused.
    if (!ServerApi::IsUserIdForm(userId)) return std::nullopt;
    return UserInfo{userId, body.substr(lineFeed + 1), uid};
}

void HttpPostNewUserHelper::OnFinishPushData(bool isError, const std::string& data) {
    Log::I("HttpPostNewUserHelper#OnFinishPushData data=" + ServerApi::MaskIds(data));
    std::optional<UserInfo> info;
    // A transport error skips parsing, so info stays empty and a refused reply and a failed
    // request end in the same callback.
    if (!isError) info = ParseReply(data, mUid);
    auto* listener = mListener.Get();
    if (listener == nullptr) return;
    if (info) {
        listener->OnHttpPostNewUser(*info);
    } else {
        listener->OnHttpPostNewUserError();
    }
}
