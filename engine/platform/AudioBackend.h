#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The sound device as the game sees it: one-shot effects that may overlap, and music tracks made of
// an intro played once and a loop repeated after it, switched with a cross-fade. Clips and tracks
// are loaded from WAV bytes and named by handles; 0 is no clip.
class AudioBackend {
public:
    using Handle = int;

    virtual ~AudioBackend() = default;
    virtual std::string Name() const = 0;

    // 0 when the bytes are not a clip this back-end can play.
    virtual Handle LoadClip(std::string_view name, const std::vector<uint8_t>& wav) = 0;
    // Releases the clip's audio data; effects of it that still play are cut.
    virtual void UnloadClip(Handle clip) = 0;
    virtual void PlayEffect(Handle clip, float volume) = 0;
    // A muted effect source plays nothing, whatever its volume; muting also silences what plays.
    virtual void SetEffectsMuted(bool muted) = 0;

    virtual Handle LoadTrack(std::string_view name, const std::vector<uint8_t>& introWav,
                             const std::vector<uint8_t>& loopWav) = 0;
    // Switches the music to `track`, fading the one that plays out and this one in over
    // `fadeSeconds`; the new track starts at the beginning of its intro.
    virtual void PlayTrack(Handle track, float fadeSeconds) = 0;
    // 0 to 1; applies at once, also while the track fades or is not playing.
    virtual void SetTrackVolume(Handle track, float volume) = 0;

    // Once per frame with the frame's real duration.
    virtual void Update(float unscaledDt) {}
};

// The process's back-end. A recording null back-end until a front-end opens a device.
class Audio {
public:
    static AudioBackend& Backend();
    static void SetBackend(std::unique_ptr<AudioBackend> backend);
    // The SDL mixer back-end on the default device; on a machine without one, the null back-end
    // stays, with one log line. Returns whether a device was opened.
    static bool OpenDevice();
    // A fresh null back-end (tests, --headless).
    static void UseNull();
};

} // namespace engine
