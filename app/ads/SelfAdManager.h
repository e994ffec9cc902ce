#pragma once

#include "app/server/ServerRecords.h"
#include "engine/core/Ref.h"
#include "foundation/HttpGetJsonDataHelper.h"
#include "foundation/HttpManager.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class OnSelfAdEventListener {
public:
    virtual ~OnSelfAdEventListener() = default;
    // Once at the end of every fetch, whether a banner became ready or not.
    virtual void OnSelfAdInitFinish() = 0;
};

// Fetches the cross-promotion banner: the record (from the server, or the cached copy when its
// version is unchanged) and then its picture, which is never cached. The ready banner is kept in
// process-wide fields for the exit question. The record is cached only once a fresh record and
// its picture have both arrived.
class SelfAdManager : public HttpGetJsonDataHelperListener<SelfAd>,
                      public HttpManagerListener,
                      public std::enable_shared_from_this<SelfAdManager> {
public:
    // For a new data version: asks the server (nothing without a listener).
    static void Init(int version, engine::Component* component,
                     ListenerHandle<OnSelfAdEventListener> listener);
    // For an unchanged version: reads the cached record (nothing without a listener).
    static void Reset(int version, engine::Component* component,
                      ListenerHandle<OnSelfAdEventListener> listener);

    static bool IsEnable();
    static const std::string& GetAdUrl();
    static const std::vector<uint8_t>& GetAdBanner();

    // Pictures come over https, or over http only from the configured loopback game server.
    static bool IsAllowedPictureUrl(const std::string& url);
    // The process-wide fields back to empty (tests).
    static void ClearForTest();

    SelfAdManager(int version, engine::Component* component, ListenerHandle<OnSelfAdEventListener> listener);

    void OnFinishGetJsonData(const SelfAd& data) override;
    void OnErrorGetJsonData() override;
    void OnHttpGetAsciiData(const std::string& data, bool isError) override {}
    void OnHttpGetBinaryData(const std::vector<uint8_t>& data, bool isError) override;

private:
    class MyGetJson : public HttpGetJsonDataHelper<SelfAd> {
    public:
        using HttpGetJsonDataHelper<SelfAd>::HttpGetJsonDataHelper;
    };

    void CheckFinish(bool isError);

    static std::string sSaveAdUrl;
    static std::vector<uint8_t> sSaveAdBanner;
    static bool sIsEnable;

    ListenerHandle<OnSelfAdEventListener> mListener;
    std::string mTmpAdUrl;
    std::vector<uint8_t> mTmpAdBanner;
    int32_t mVersion = 0;
    engine::Ref<engine::Component> mMono;
    std::string mServerUrl;
    bool mIsInit = false;
    SelfAd mTmpSelfAdData;
};
