/*
 * Fetches the banner in two steps, record then picture, and publishes the result in static fields
 * that outlive the manager. Init gets the record from the server and Reset from the save; both
 * continue in OnFinishGetJsonData, and each outcome ends in CheckFinish, which publishes or
 * disables the banner and then tells the listener. Until then the data stays in the manager's mTmp
 * fields, so a failed fetch never leaves a half-updated banner.
 */
#include "app/ads/SelfAdManager.h"

#include "data/save/UserData.h"
#include "engine/core/Component.h"
#include "engine/core/GameError.h"
#include "foundation/Define.h"
#include "foundation/JsonRecordReader.h"
#include "foundation/Log.h"

std::string SelfAdManager::sSaveAdUrl;
std::vector<uint8_t> SelfAdManager::sSaveAdBanner;
bool SelfAdManager::sIsEnable = false;

SelfAdManager::SelfAdManager(int version, engine::Component* component,
                             ListenerHandle<OnSelfAdEventListener> listener)
    : mListener(std::move(listener)),
      mVersion(version),
      mMono(component),
      mServerUrl(Define::SERVER_URL_GET_AD_INFO()) {}

void SelfAdManager::Init(int version, engine::Component* component,
                         ListenerHandle<OnSelfAdEventListener> listener) {
    if (listener.Get() == nullptr) return;
    auto manager = std::make_shared<SelfAdManager>(version, component, std::move(listener));
    // Marks the record as fresh, which makes CheckFinish write it to the save; Reset leaves this
    // false, as its record came from there.
    manager->mIsInit = true;
    auto request = std::make_shared<MyGetJson>(manager);
    request->Request(component, manager->mServerUrl);
}

void SelfAdManager::Reset(int version, engine::Component* component,
                          ListenerHandle<OnSelfAdEventListener> listener) {
    if (listener.Get() == nullptr) return;
    auto manager = std::make_shared<SelfAdManager>(version, component, std::move(listener));
    // An empty or broken cache reads as a record without members: no banner.
    std::optional<SelfAd> cached = JsonRecordReader::Parse<SelfAd>(UserData::SelfAdJson());
    manager->OnFinishGetJsonData(cached.value_or(SelfAd{}));
}

bool SelfAdManager::IsEnable() { return sIsEnable; }
const std::string& SelfAdManager::GetAdUrl() { return sSaveAdUrl; }
const std::vector<uint8_t>& SelfAdManager::GetAdBanner() { return sSaveAdBanner; }

bool SelfAdManager::IsAllowedPictureUrl(const std::string& url) {
    if (url.rfind("https://", 0) == 0) return true;
    if (url.rfind("http://", 0) != 0) return false;
    try {
        std::string base = Define::SERVER_BASE();
        return base.rfind("http://", 0) == 0 && url.rfind(base, 0) == 0;
    } catch (const engine::GameError&) {
        return false;
    }
}

void SelfAdManager::ClearForTest() {
    sSaveAdUrl.clear();
    sSaveAdBanner.clear();
    sIsEnable = false;
}

void SelfAdManager::OnFinishGetJsonData(const SelfAd& data) {
    // A record without a picture address or a target ends the fetch here, and so does a component
    // that has gone away in the meantime.
    if (data.i.empty() || data.t.empty() || !IsAllowedPictureUrl(data.i) || mMono.Get() == nullptr) {
        CheckFinish(true);
        return;
    }
    mTmpSelfAdData = data;
    mTmpAdUrl = data.t;
    // shared_from_this needs a manager already owned by a shared_ptr, which is why Init and Reset
    // create it with make_shared.
    HttpManager::GetBinaryData(mMono.Get(), data.i, shared_from_this());
}

void SelfAdManager::OnErrorGetJsonData() { CheckFinish(true); }

void SelfAdManager::OnHttpGetBinaryData(const std::vector<uint8_t>& data, bool isError) {
    mTmpAdBanner = data;
    CheckFinish(isError || data.empty());
}

void SelfAdManager::CheckFinish(bool isError) {
    if (isError) {
        // Only the flag is cleared; the address and picture of an earlier banner stay, so ask
        // IsEnable before using them.
        sIsEnable = false;
    } else {
        if (mIsInit) {
            // Version and record are saved together and only on success, so a failed fetch leaves
            // the old pair in the save.
            UserData::SetSelfAdVersion(mVersion);
            UserData::SetSelfAdJson(mTmpSelfAdData.ToJson());
            UserData::Save();
        }
        sSaveAdUrl = mTmpAdUrl;
        sSaveAdBanner = mTmpAdBanner;
        sIsEnable = true;
    }
    Log::I(std::string("SelfAdManager: banner ") + (isError ? "not ready" : "ready"));
    if (auto* listener = mListener.Get()) listener->OnSelfAdInitFinish();
}
