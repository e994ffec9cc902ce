#include "engine/platform/AudioBackend.h"

#include "engine/core/Debug.h"

namespace engine {

std::unique_ptr<AudioBackend> MakeSdlAudioBackend() {
    Debug::Log("no audio device: sound stays off");
    return nullptr;
}

} // namespace engine
