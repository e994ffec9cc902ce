/*
 * Chains the title's server requests on one shared object. The version record comes first; its
 * numbers are compared with the saved ones to choose between the cached setting menu and a new
 * fetch, and between resetting and initialising the banner. Success goes out through Check, which
 * looks at the setting menu alone.
 */
#include "app/startup/GetServerResources.h"

#include <utility>

#include "app/server/HttpGetVersionHelper.h"
#include "data/save/UserData.h"
#include "engine/core/Component.h"
#include "foundation/Log.h"

void GetServerResources::Request(engine::Component* host,
                                 ListenerHandle<GetServerResourcesListener> listener) {
    // Must be owned by a shared_ptr, because the version callback calls shared_from_this for the
    // follow-up requests.
    auto fetcher = std::make_shared<GetServerResources>(host, std::move(listener));
    HttpGetVersionHelper::Request(host, fetcher);
}

GetServerResources::GetServerResources(engine::Component* host,
                                       ListenerHandle<GetServerResourcesListener> listener)
    : mMono(host), mListener(std::move(listener)) {}

void GetServerResources::OnFinishGetJsonData(const GameVersion& data) {
    engine::Component* host = mMono.Get();
    // With the host gone there is nothing to run further requests on, so the chain ends without
    // telling the listener.
    if (host == nullptr) return;
    if (UserData::SettingMenuVersion() == data.settingmenu) {
        mSettingMenuFlg = true;
    } else {
        // Saved version 7 against a record with 8 leads here: the flag stays false until
        // OnFinishGetSettingMenu sets it.
        HttpGetSettingMenuHelper::Request(data.settingmenu, host, shared_from_this());
    }
    if (UserData::SelfAdVersion() == data.selfad) {
        SelfAdManager::Reset(UserData::SelfAdVersion(), host, shared_from_this());
    } else {
        SelfAdManager::Init(data.selfad, host, shared_from_this());
    }
    Check();
}

void GetServerResources::OnErrorGetJsonData() {
    if (auto* listener = mListener.Get()) listener->OnErrorGetServerResources("no get gameversion");
}

void GetServerResources::OnFinishGetSettingMenu(int version, const std::string& jsonData) {
    // Version and text are saved together; after a failed fetch the old version stays and the next
    // start asks again.
    UserData::SetSettingMenuVersion(version);
    UserData::SetSettingMenuJson(jsonData);
    UserData::Save();
    mSettingMenuFlg = true;
    Check();
}

void GetServerResources::OnErrorGetSettingMenu() {
    if (auto* listener = mListener.Get()) listener->OnErrorGetServerResources("no get settingmenu");
}

void GetServerResources::OnSelfAdInitFinish() { Log::I("GetServerResources: banner ready"); }

void GetServerResources::Check() {
    if (!mSettingMenuFlg) return;
    if (auto* listener = mListener.Get()) listener->OnFinishGetServerResources();
}
