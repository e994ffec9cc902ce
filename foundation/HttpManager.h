#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Task.h"
#include "engine/platform/HttpClient.h"
#include "foundation/ListenerHandle.h"

namespace engine {
class Component;
}

using HttpForm = engine::HttpForm;

class HttpManagerListener {
public:
    virtual ~HttpManagerListener() = default;
    virtual void OnHttpGetAsciiData(const std::string& data, bool isError) = 0;
    virtual void OnHttpGetBinaryData(const std::vector<uint8_t>& data, bool isError) = 0;
};

// The flag comes first here, last in HttpManagerListener.
class HttpPushEventListener {
public:
    virtual ~HttpPushEventListener() = default;
    virtual void OnFinishPushData(bool isError, const std::string& data) = 0;
};

// The one place where the game talks HTTP. Each request runs as a task on the component the caller
// names and reports once, on the main thread, in the frame after the transfer completed. When the
// component is missing or already destroyed nothing is sent; when it is destroyed or deactivated
// before the reply, the transfer is cancelled and nothing is reported. isError: the transfer
// failed or the status was 400 or more; the body is passed either way (empty when none arrived).
class HttpManager {
public:
    static void GetAsciiData(engine::Component* component, std::string url,
                             ListenerHandle<HttpManagerListener> listener);
    static void GetBinaryData(engine::Component* component, std::string url,
                              ListenerHandle<HttpManagerListener> listener);
    // Sent as a file transfer (longer time-out) when the form holds a file part.
    static void PushData(engine::Component* component, std::string url, HttpForm form,
                         ListenerHandle<HttpPushEventListener> listener);

    // The tasks of the three operations above, not started.
    static engine::Task GetAsciiData(std::string url, ListenerHandle<HttpManagerListener> listener);
    static engine::Task GetBinaryData(std::string url, ListenerHandle<HttpManagerListener> listener);
    static engine::Task PushData(std::string url, HttpForm form,
                                 ListenerHandle<HttpPushEventListener> listener);
};
