/*
 * Plays sound through SDL_mixer. Effects are decoded chunks, owned by a handle map and played on a
 * fixed set of channels, while music is PCM handed to a MusicMixer that SDL_mixer calls back for
 * each buffer. Open must bring up the audio subsystem and the device before the object is built,
 * and the destructor takes them down in reverse. Decoding relies on the device format, so clips
 * and tracks can be loaded only while the device is open.
 */
#include "engine/platform/AudioBackend.h"

#include "engine/core/Debug.h"
#include "engine/platform/MusicMixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

namespace engine {
namespace {

constexpr int RATE = 48000;
constexpr int CHANNELS = 2;
// About 21 ms per buffer at 48 kHz: short enough for a button click to feel immediate.
constexpr int BUFFER_FRAMES = 1024;
// Simultaneous effects; the oldest is cut when a new one finds no free channel.
constexpr int EFFECT_CHANNELS = 16;

// Clamps first, so out-of-range volumes are harmless to the mixer, then rounds: with a maximum of
// 128, 0.5 gives 64 and 1.7 gives 128.
int ToMixVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

// Runs on SDL's audio thread with the mixer that the constructor registered. The length is in
// bytes and a stereo 16-bit frame takes 4, so 4096 bytes ask for 1024 frames.
void HookMusic(void* user, Uint8* stream, int length) {
    static_cast<MusicMixer*>(user)->Mix(reinterpret_cast<int16_t*>(stream),
                                        length / static_cast<int>(sizeof(int16_t) * CHANNELS));
}

// Effects on SDL_mixer's channels; music through our own mixer hooked in as SDL_mixer's music
// stream, which gives intro-and-loop tracks, per-track volume and a real cross-fade.
class SdlAudioBackend : public AudioBackend {
public:
    // The order matters: the music hook goes first so that no callback reaches mMusic while it is
    // destroyed, and channels stop before their chunks are freed.
    ~SdlAudioBackend() override {
        Mix_HookMusic(nullptr, nullptr);
        Mix_HaltChannel(-1);
        for (auto& [handle, chunk] : mClips)
            Mix_FreeChunk(chunk);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    // Nothing when no device opens here (with one log line saying why).
    static std::unique_ptr<AudioBackend> Open() {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return Fail();
        // The final 0 allows no change of format, so SDL converts for the hardware and the 16-bit
        // stereo assumed by HookMusic and DecodePcm holds.
        if (Mix_OpenAudioDevice(RATE, AUDIO_S16SYS, CHANNELS, BUFFER_FRAMES, nullptr, 0) != 0) {
            // Fail reads SDL's error text, so it runs before the subsystem is shut down.
            auto none = Fail();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return none;
        }
        return std::unique_ptr<AudioBackend>(new SdlAudioBackend());
    }

    std::string Name() const override { return std::string("sdl:") + SDL_GetCurrentAudioDriver(); }

    Handle LoadClip(std::string_view name, const std::vector<uint8_t>& wav) override {
        Mix_Chunk* chunk = Decode(wav);
        // 0 means failure; real handles start at 1.
        if (chunk == nullptr) return 0;
        const Handle handle = mNext++;
        mClips.emplace(handle, chunk);
        return handle;
    }

    void UnloadClip(Handle clip) override {
        auto it = mClips.find(clip);
        if (it == mClips.end()) return;
        for (int ch = 0; ch < EFFECT_CHANNELS; ++ch) {
            // An idle channel can still report its last chunk, so Mix_Playing is tested as well.
            if (Mix_Playing(ch) && Mix_GetChunk(ch) == it->second) Mix_HaltChannel(ch);
        }
        Mix_FreeChunk(it->second);
        mClips.erase(it);
    }

    void PlayEffect(Handle clip, float volume) override {
        auto it = mClips.find(clip);
        if (it == mClips.end()) return;
        int channel = Mix_PlayChannel(-1, it->second, 0);
        if (channel < 0) {
            Mix_HaltChannel(Mix_GroupOldest(-1));
            channel = Mix_PlayChannel(-1, it->second, 0);
        }
        if (channel < 0) return;
        // The wanted volume is kept even while muted, so that unmuting in the middle of an effect
        // restores it. It is set after the start because the channel number is known only then.
        mChannelVolume[static_cast<std::size_t>(channel)] = ToMixVolume(volume);
        Mix_Volume(channel, mMuted ? 0 : mChannelVolume[static_cast<std::size_t>(channel)]);
    }

    void SetEffectsMuted(bool muted) override {
        mMuted = muted;
        for (int ch = 0; ch < EFFECT_CHANNELS; ++ch)
            Mix_Volume(ch, muted ? 0 : mChannelVolume[static_cast<std::size_t>(ch)]);
    }

    Handle LoadTrack(std::string_view name, const std::vector<uint8_t>& introWav,
                     const std::vector<uint8_t>& loopWav) override {
        MusicMixer::TrackPcm pcm;
        // Both parts must decode. An empty intro buffer fails as well, since SDL opens no stream
        // on zero bytes. Track handles come from mMusic and are unrelated to clip handles.
        if (!DecodePcm(introWav, pcm.intro) || !DecodePcm(loopWav, pcm.loop)) return 0;
        return mMusic.AddTrack(std::move(pcm));
    }

    void PlayTrack(Handle track, float fadeSeconds) override {
        // The mixer counts fades in frames: 0.5 seconds becomes 24000.
        mMusic.Play(track, static_cast<int>(std::lround(fadeSeconds * RATE)));
    }

    void SetTrackVolume(Handle track, float volume) override { mMusic.SetVolume(track, volume); }

private:
    SdlAudioBackend() {
        Mix_AllocateChannels(EFFECT_CHANNELS);
        mChannelVolume.fill(MIX_MAX_VOLUME);
        Mix_HookMusic(&HookMusic, &mMusic);
    }

    static std::unique_ptr<AudioBackend> Fail() {
        Debug::Log(std::string("no audio device (") + SDL_GetError() + "): sound stays off");
        return nullptr;
    }

    // SDL_mixer converts any WAV to the device's format (16-bit stereo at 48 kHz).
    static Mix_Chunk* Decode(const std::vector<uint8_t>& wav) {
        SDL_RWops* rw = SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size()));
        // The 1 makes SDL_mixer close the stream, also on failure. The caller owns the returned
        // chunk and must free it.
        return rw == nullptr ? nullptr : Mix_LoadWAV_RW(rw, 1);
    }

    static bool DecodePcm(const std::vector<uint8_t>& wav, std::vector<int16_t>& out) {
        Mix_Chunk* chunk = Decode(wav);
        if (chunk == nullptr) return false;
        const auto* samples = reinterpret_cast<const int16_t*>(chunk->abuf);
        // alen counts bytes, so the division gives the number of samples over both channels. They
        // are copied out because the chunk is freed next.
        out.assign(samples, samples + chunk->alen / sizeof(int16_t));
        Mix_FreeChunk(chunk);
        return true;
    }

    MusicMixer mMusic;
    std::map<Handle, Mix_Chunk*> mClips;
    std::array<int, EFFECT_CHANNELS> mChannelVolume{};
    Handle mNext = 1;
    bool mMuted = false;
};

} // namespace

std::unique_ptr<AudioBackend> MakeSdlAudioBackend() { return SdlAudioBackend::Open(); }

} // namespace engine
