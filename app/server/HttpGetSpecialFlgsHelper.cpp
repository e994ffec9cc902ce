/*
 * Gets a user's four flags, optionally after posting a partner id. Update sends the id, and once
 * it is accepted OnFinishPushData stores it and calls Request, so both routes end in
 * OnHttpGetAsciiData. A refused post reports an error without reading the flags.
 */
#include "app/server/HttpGetSpecialFlgsHelper.h"

#include "app/server/ServerApi.h"
#include "data/save/UserData.h"
#include "engine/core/Component.h"
#include "foundation/Define.h"
#include "foundation/Log.h"

#include <charconv>

void HttpGetSpecialFlgsHelper::Update(engine::Component* host, const std::string& userId,
                                      const std::string& vtId,
                                      ListenerHandle<HttpGetSpecialFlgsHelperListener> listener) {
    if (host == nullptr) return;
    HttpForm form;
    form.AddField("uid", userId);
    form.AddField("vtid", vtId);
    // The helper carries both ids because they are needed again when the post is answered: one to
    // be stored, the other to ask for the flags.
    HttpManager::PushData(
        host, Define::SERVER_URL_POST_VELTRACE_USER_ID(), std::move(form),
        std::make_shared<HttpGetSpecialFlgsHelper>(host, userId, vtId, std::move(listener)));
}

void HttpGetSpecialFlgsHelper::Request(engine::Component* host, const std::string& userId,
                                       ListenerHandle<HttpGetSpecialFlgsHelperListener> listener) {
    if (host == nullptr) return;
    HttpManager::GetAsciiData(
        host, ServerApi::Url(Define::SERVER_URL_GET_SPECIAL_FLGS(), userId),
        std::make_shared<HttpGetSpecialFlgsHelper>(host, userId, "", std::move(listener)));
}

HttpGetSpecialFlgsHelper::HttpGetSpecialFlgsHelper(engine::Component* host, std::string userId,
                                                   std::string vtId,
                                                   ListenerHandle<HttpGetSpecialFlgsHelperListener> listener)
    : mMono(host), mUserId(std::move(userId)), mVtId(std::move(vtId)), mListener(std::move(listener)) {}

// Strict about numbers but not about stray dots: "1.0.0.1." passes because the empty last part is
// skipped, while "1..0.1" yields three numbers and fails.
std::optional<std::vector<int>> HttpGetSpecialFlgsHelper::ParseFlags(const std::string& body) {
    std::vector<int> flags;
    std::size_t start = 0;
    while (start <= body.size()) {
        std::size_t end = body.find('.', start);
        if (end == std::string::npos) end = body.size();
        if (end > start) {
            int value = 0;
            const char* first = body.data() + start;
            const char* last = body.data() + end;
            auto [ptr, ec] = std::from_chars(first, last, value);
            // A part that is not entirely a number rejects the whole body, so an error page is not
            // mistaken for flags.
            if (ec != std::errc() || ptr != last) return std::nullopt;
            flags.push_back(value);
        }
        start = end + 1;
    }
    if (flags.size() != FLAG_COUNT) return std::nullopt;
    return flags;
}

void HttpGetSpecialFlgsHelper::OnFinishPushData(bool isError, const std::string& data) {
    Log::I("HttpGetSpecialFlgsHelper#OnFinishPushData data=" + ServerApi::MaskIds(data));
    // The word "error" anywhere in the reply counts as a refusal, even when the transfer itself
    // succeeded. The stored id then stays as it was.
    if (isError || data.find("error") != std::string::npos) {
        if (auto* listener = mListener.Get()) listener->OnErrorGetSpecialFlgs();
        return;
    }
    // Stored and saved before the flags are requested, so the accepted id is kept even if that
    // request fails.
    UserData::SetVtId(mVtId);
    UserData::Save();
    // Starts a new helper with the same listener; this one has finished its work.
    Request(mMono.Get(), mUserId, mListener);
}

// The error flag is not used, since a body without exactly four numbers is reported as an error
// anyway.
void HttpGetSpecialFlgsHelper::OnHttpGetAsciiData(const std::string& data, bool) {
    std::optional<std::vector<int>> flags = ParseFlags(data);
    auto* listener = mListener.Get();
    if (listener == nullptr) return;
    if (flags) {
        listener->OnFinishGetSpecialFlgs(*flags);
    } else {
        listener->OnErrorGetSpecialFlgs();
    }
}
