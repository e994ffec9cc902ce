/*
 * Fetches the settings rows as text and passes that text on unparsed once it has proved readable.
 * One helper object serves all attempts, carrying the address, the version and the failure count
 * from reply to reply.
 */
#include "app/server/HttpGetSettingMenuHelper.h"

#include "app/server/ServerRecords.h"
#include "engine/core/Component.h"
#include "foundation/Define.h"
#include "foundation/JsonRecordReader.h"

void HttpGetSettingMenuHelper::Request(int version, engine::Component* host,
                                       ListenerHandle<HttpGetSettingMenuHelperListener> listener) {
    if (host == nullptr) return;
    auto helper = std::make_shared<HttpGetSettingMenuHelper>(version, host, std::move(listener));
    HttpManager::GetAsciiData(host, helper->mUrl, helper);
}

HttpGetSettingMenuHelper::HttpGetSettingMenuHelper(int version, engine::Component* host,
                                                   ListenerHandle<HttpGetSettingMenuHelperListener> listener)
    : mMono(host),
      mUrl(Define::SERVER_URL_GET_SETTING_MENU()),
      mVersion(version),
      mListener(std::move(listener)) {}

// The error flag is unnamed because the text alone decides: whatever does not parse counts as a
// failed attempt.
void HttpGetSettingMenuHelper::OnHttpGetAsciiData(const std::string& data, bool) {
    // The record is only checked here; readers parse the cached text again.
    if (!data.empty() && JsonRecordReader::Parse<SettingMenu>(data)) {
        if (auto* listener = mListener.Get()) listener->OnFinishGetSettingMenu(mVersion, data);
        return;
    }
    // The first two failures raise the count to 1 and 2 and ask again; the third makes it 3, which
    // is not below MAX_ATTEMPTS, and is reported.
    if (++mRetryCount < MAX_ATTEMPTS) {
        HttpManager::GetAsciiData(mMono.Get(), mUrl, shared_from_this());
        return;
    }
    if (auto* listener = mListener.Get()) listener->OnErrorGetSettingMenu();
}
