#pragma once

#include "app/server/HttpGetGameDataHelper.h"
#include "app/server/HttpPostDataTakeoverFlgHelper.h"
#include "app/server/HttpPostGameDataHelper.h"
#include "engine/core/Ref.h"

#include <memory>
#include <string>

class DataTakeoverStartEventListener {
public:
    virtual ~DataTakeoverStartEventListener() = default;
    virtual void OnDataTakeoverStart() = 0;
    virtual void OnDataTakeoverStartError() = 0;
};

class DataTakeoverFinishEventListener {
public:
    virtual ~DataTakeoverFinishEventListener() = default;
    virtual void OnDataTakeoverFinish() = 0;
    // The takeover had already been ended (the server answered "al").
    virtual void OnDataTakeoverAlreadyFinished() = 0;
    virtual void OnDataTakeoverFinishError() = 0;
};

class GetGameDataEventListener {
public:
    virtual ~GetGameDataEventListener() = default;
    virtual void OnGetGameData() = 0;
    virtual void OnGetGameDataError() = 0;
};

// The server steps of moving a game to another device. The old device opens the takeover and
// uploads its data; the new device downloads it, ends the takeover and installs the data, or the
// old device ends the takeover itself. One object per operation, kept alive by its requests.
class DataTakeoverHelper : public HttpPostDataTakeoverFlgListener,
                           public HttpPostGameDataListener,
                           public HttpGetGameDataHelperListener,
                           public std::enable_shared_from_this<DataTakeoverHelper> {
public:
    // Flag 1, then the upload of the working database under "sendgamedata".
    static void StartDataTakeover(engine::Component* host, const std::string& uid,
                                  ListenerHandle<DataTakeoverStartEventListener> listener);
    // Flag 2.
    static void FinishDataTakeover(engine::Component* host, const std::string& uid,
                                   ListenerHandle<DataTakeoverFinishEventListener> listener);
    // Download and stage, flag 2, then install: on "ok" and on a failed end post alike (the data
    // was handed out, so it is the player's now); on "al" the staged data is dropped and the
    // error reported, as another device has ended the takeover first.
    static void GetGameData(engine::Component* host, const std::string& uid,
                            ListenerHandle<GetGameDataEventListener> listener);

    // The new device's end post reports here.
    class Tmp : public DataTakeoverFinishEventListener {
    public:
        explicit Tmp(ListenerHandle<GetGameDataEventListener> listener)
            : mGetDataListener(std::move(listener)) {}
        void OnDataTakeoverFinish() override;
        void OnDataTakeoverAlreadyFinished() override;
        void OnDataTakeoverFinishError() override;

    private:
        void Install();
        ListenerHandle<GetGameDataEventListener> mGetDataListener;
    };

    DataTakeoverHelper(engine::Component* host, std::string uid, int flg);

    void OnPostDataTakeoverFlg() override;
    void OnPostDataTakeoverFlgError(const std::string& errorMsg) override;
    void OnPostGameData() override;
    void OnPostGameDataError() override;
    void OnHttpGetGameData() override;
    void OnHttpGetGameDataError() override;

private:
    ListenerHandle<DataTakeoverStartEventListener> mStartListener;
    ListenerHandle<DataTakeoverFinishEventListener> mFinishListener;
    ListenerHandle<GetGameDataEventListener> mGetDataListener;
    engine::Ref<engine::Component> mMono;
    std::string mUid;
    int mFlg = 0;
};
