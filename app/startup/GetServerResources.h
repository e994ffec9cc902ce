#pragma once

#include <memory>
#include <string>

#include "app/ads/SelfAdManager.h"
#include "app/server/HttpGetSettingMenuHelper.h"
#include "app/server/ServerRecords.h"
#include "engine/core/Ref.h"
#include "foundation/HttpGetJsonDataHelper.h"
#include "foundation/ListenerHandle.h"

namespace engine {
class Component;
}

class GetServerResourcesListener {
public:
    virtual ~GetServerResourcesListener() = default;
    virtual void OnFinishGetServerResources() = 0;
    // The reason is only for the log.
    virtual void OnErrorGetServerResources(const std::string& reason) = 0;
};

// Fetches what the title needs of the server: the version record, then the setting-menu list when
// the cached one is out of date, and the banner (which never holds the title up). One object per
// fetch, kept alive by its own requests.
class GetServerResources : public HttpGetJsonDataHelperListener<GameVersion>,
                           public HttpGetSettingMenuHelperListener,
                           public OnSelfAdEventListener,
                           public std::enable_shared_from_this<GetServerResources> {
public:
    static void Request(engine::Component* host, ListenerHandle<GetServerResourcesListener> listener);

    GetServerResources(engine::Component* host, ListenerHandle<GetServerResourcesListener> listener);

    void OnFinishGetJsonData(const GameVersion& data) override;
    void OnErrorGetJsonData() override;
    void OnFinishGetSettingMenu(int version, const std::string& jsonData) override;
    void OnErrorGetSettingMenu() override;
    void OnSelfAdInitFinish() override;

private:
    void Check();

    engine::Ref<engine::Component> mMono;
    ListenerHandle<GetServerResourcesListener> mListener;
    bool mSettingMenuFlg = false;
};
