/*
 * Runs HTTP requests as coroutine tasks. The overloads that take a component build the matching
 * task and hand it to that component. Each task starts a transfer, waits until it is done, then
 * resolves its listener and passes on the body and the error flag.
 */
#include "foundation/HttpManager.h"

#include <memory>
#include <utility>

#include "engine/core/Component.h"

namespace {

void StartOn(engine::Component* component, engine::Task task) {
    // A component that is already destroyed or inactive starts nothing, so nothing is sent.
    if (component != nullptr) component->StartTask(std::move(task));
}

// The condition holds the transfer by reference, so the transfer must outlive the wait. The tasks
// ensure this by owning it in their frame.
auto Done(const engine::HttpTransfer& transfer) {
    return engine::WaitUntil([&transfer] { return transfer.IsDone(); });
}

} // namespace

void HttpManager::GetAsciiData(engine::Component* component, std::string url,
                               ListenerHandle<HttpManagerListener> listener) {
    // Leaves before a task is made, so the listener hears nothing.
    if (component == nullptr) return;
    StartOn(component, GetAsciiData(std::move(url), std::move(listener)));
}

void HttpManager::GetBinaryData(engine::Component* component, std::string url,
                                ListenerHandle<HttpManagerListener> listener) {
    if (component == nullptr) return;
    StartOn(component, GetBinaryData(std::move(url), std::move(listener)));
}

void HttpManager::PushData(engine::Component* component, std::string url, HttpForm form,
                           ListenerHandle<HttpPushEventListener> listener) {
    if (component == nullptr) return;
    StartOn(component, PushData(std::move(url), std::move(form), std::move(listener)));
}

// The transfer lives in the task's frame: when the owning component goes, the frame is destroyed
// and with it the transfer, which cancels it.
engine::Task HttpManager::GetAsciiData(std::string url, ListenerHandle<HttpManagerListener> listener) {
    std::unique_ptr<engine::HttpTransfer> transfer = engine::HttpClient::Get(url);
    co_await Done(*transfer);
    // A reference into the transfer, valid only while the task's frame holds it.
    const engine::HttpResult& result = transfer->Result();
    // The listener is looked up only after the wait, so one that has gone in the meantime is
    // skipped.
    if (HttpManagerListener* l = listener.Get()) l->OnHttpGetAsciiData(result.Text(), result.IsError());
}

engine::Task HttpManager::GetBinaryData(std::string url, ListenerHandle<HttpManagerListener> listener) {
    // Pictures and save data: the longer file time-out.
    std::unique_ptr<engine::HttpTransfer> transfer =
        engine::HttpClient::Get(url, engine::HttpClient::Kind::File);
    co_await Done(*transfer);
    const engine::HttpResult& result = transfer->Result();
    if (HttpManagerListener* l = listener.Get()) l->OnHttpGetBinaryData(result.body, result.IsError());
}

// The form and url are taken by value, so they live in the task's frame and do not depend on the
// caller's variables.
engine::Task HttpManager::PushData(std::string url, HttpForm form,
                                   ListenerHandle<HttpPushEventListener> listener) {
    std::unique_ptr<engine::HttpTransfer> transfer = engine::HttpClient::Post(url, form);
    co_await Done(*transfer);
    const engine::HttpResult& result = transfer->Result();
    if (HttpPushEventListener* l = listener.Get()) l->OnFinishPushData(result.IsError(), result.Text());
}
