#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "foundation/HttpManager.h"
#include "foundation/JsonRecordReader.h"
#include "foundation/ListenerHandle.h"

template <class T>
class HttpGetJsonDataHelperListener {
public:
    virtual ~HttpGetJsonDataHelperListener() = default;
    virtual void OnFinishGetJsonData(const T& data) = 0;
    virtual void OnErrorGetJsonData() = 0;
};

// A text GET whose body is read as the JSON record T (see JsonRecordReader). An empty body or one
// that does not parse is asked for again at once; the third failure is reported. The transport's
// error flag is not read: an error status with a valid record body is accepted. The helper is made
// with make_shared and kept alive by its own request until it has reported.
template <class T>
class HttpGetJsonDataHelper : public HttpManagerListener,
                              public std::enable_shared_from_this<HttpGetJsonDataHelper<T>> {
public:
    static constexpr int MAX_ATTEMPTS = 3;

    explicit HttpGetJsonDataHelper(ListenerHandle<HttpGetJsonDataHelperListener<T>> listener)
        : mListener(std::move(listener)) {}

    void Request(engine::Component* component, std::string url) {
        mComponent = engine::Ref<engine::Component>(component);
        mUrl = std::move(url);
        mRetryCount = 0;
        HttpManager::GetAsciiData(component, mUrl, Self());
    }

    void OnHttpGetAsciiData(const std::string& data, bool isError) override {
        std::optional<T> record;
        if (!data.empty()) record = JsonRecordReader::Parse<T>(data);
        if (!record) {
            OnError();
            return;
        }
        // After the parse, so that a listener's own failure is not taken for a bad reply.
        if (auto* l = mListener.Get()) l->OnFinishGetJsonData(*record);
    }

    void OnHttpGetBinaryData(const std::vector<uint8_t>&, bool) override {}

    int GetRetryCount() const { return mRetryCount; }

protected:
    void OnError() {
        ++mRetryCount;
        if (mRetryCount > MAX_ATTEMPTS - 1) {
            if (auto* l = mListener.Get()) l->OnErrorGetJsonData();
            return;
        }
        // A component gone since the last attempt ends the request here, without a report.
        HttpManager::GetAsciiData(mComponent.Get(), mUrl, Self());
    }

private:
    std::shared_ptr<HttpManagerListener> Self() { return this->shared_from_this(); }

    engine::Ref<engine::Component> mComponent;
    std::string mUrl;
    int mRetryCount = 0;
    ListenerHandle<HttpGetJsonDataHelperListener<T>> mListener;
};
