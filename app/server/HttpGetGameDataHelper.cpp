/*
 * Downloads save data as binary and passes it to SaveDataInstaller for staging, then tells the
 * listener whether that worked. Installing is not done here.
 */
#include "app/server/HttpGetGameDataHelper.h"

#include "app/server/ServerApi.h"
#include "app/takeover/SaveDataInstaller.h"
#include "foundation/Define.h"

void HttpGetGameDataHelper::Request(engine::Component* host, const std::string& uid,
                                    ListenerHandle<HttpGetGameDataHelperListener> listener) {
    if (host == nullptr) return;
    HttpManager::GetBinaryData(host, ServerApi::Url(Define::SERVER_URL_GET_GAMEDATA(), uid),
                               std::make_shared<HttpGetGameDataHelper>(std::move(listener)));
}

HttpGetGameDataHelper::HttpGetGameDataHelper(ListenerHandle<HttpGetGameDataHelperListener> listener)
    : mListener(std::move(listener)) {}

// The checks run from left to right, so Stage is called only for a reply without an error and of
// at least the minimum size.
void HttpGetGameDataHelper::OnHttpGetBinaryData(const std::vector<uint8_t>& data, bool isError) {
    // A 404 page can be longer than any size rule, so the status counts as well.
    bool staged =
        !isError && data.size() >= SaveDataInstaller::MIN_DOWNLOAD_SIZE && SaveDataInstaller::Stage(data);
    // Looked up after staging, so a download can be staged even when no listener is left to hear
    // of it.
    auto* listener = mListener.Get();
    if (listener == nullptr) return;
    if (staged) {
        listener->OnHttpGetGameData();
    } else {
        listener->OnHttpGetGameDataError();
    }
}
