/*
 * Holds the process's single audio back-end, a null one at first, and registers the frame pump
 * that updates it the first time it is asked for.
 */
#include "engine/platform/AudioBackend.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/platform/NullAudioBackend.h"

namespace engine {

std::unique_ptr<AudioBackend> MakeSdlAudioBackend();

namespace {

std::unique_ptr<AudioBackend>& Current() {
    static std::unique_ptr<AudioBackend> backend = [] {
        // The pump looks the back-end up on each call, so a later swap needs no new registration.
        Engine::AddFramePump([] { Audio::Backend().Update(Time::UnscaledDeltaTime()); });
        return std::unique_ptr<AudioBackend>(std::make_unique<NullAudioBackend>());
    }();
    return backend;
}

} // namespace

AudioBackend& Audio::Backend() { return *Current(); }

void Audio::SetBackend(std::unique_ptr<AudioBackend> backend) {
    Current() = backend ? std::move(backend) : std::make_unique<NullAudioBackend>();
}

void Audio::UseNull() { SetBackend(std::make_unique<NullAudioBackend>()); }

bool Audio::OpenDevice() {
    std::unique_ptr<AudioBackend> sdl = MakeSdlAudioBackend();
    // Without an SDL back-end the current one stays in place.
    if (!sdl) return false;
    SetBackend(std::move(sdl));
    return true;
}

} // namespace engine
