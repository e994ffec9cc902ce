/*
 * Stands in for a sound device by keeping handles, names and durations in memory, so a caller can
 * inspect what would have been heard. Wav data is decoded to check it and to measure tracks, then
 * dropped. Clips and tracks draw their handles from one counter that starts at 1, which leaves 0
 * free to mean a failed load or no current track.
 */
#include "engine/platform/NullAudioBackend.h"

#include "engine/platform/Wav.h"

#include <cmath>

namespace engine {

AudioBackend::Handle NullAudioBackend::LoadClip(std::string_view name, const std::vector<uint8_t>& wav) {
    if (!Wav::Decode(wav)) return 0;
    ++mClipLoads;
    const Handle handle = mNext++;
    mClips.emplace(handle, std::string(name));
    return handle;
}

void NullAudioBackend::UnloadClip(Handle clip) { mClips.erase(clip); }

void NullAudioBackend::PlayEffect(Handle clip, float volume) {
    auto it = mClips.find(clip);
    if (it == mClips.end()) return;
    // A muted effect is still recorded, together with the mute state at the moment of the call.
    mPlayed.push_back({it->second, volume, mMuted});
}

std::vector<std::string> NullAudioBackend::LoadedClips() const {
    std::vector<std::string> names;
    for (const auto& [handle, name] : mClips)
        names.push_back(name);
    return names;
}

AudioBackend::Handle NullAudioBackend::LoadTrack(std::string_view name, const std::vector<uint8_t>& introWav,
                                                 const std::vector<uint8_t>& loopWav) {
    auto intro = Wav::Decode(introWav);
    auto loop = Wav::Decode(loopWav);
    // A loop of zero length is refused because Update takes a remainder by it.
    if (!intro || !loop || loop->Seconds() <= 0.0) return 0;
    const Handle handle = mNext++;
    mTracks.emplace(handle, Track{std::string(name), intro->Seconds(), loop->Seconds(), 1.0f});
    return handle;
}

void NullAudioBackend::PlayTrack(Handle track, float fadeSeconds) {
    if (mTracks.find(track) == mTracks.end()) return;
    mCurrent = track;
    mPosition = 0.0;
    mLastFade = fadeSeconds;
    ++mTrackStarts;
}

void NullAudioBackend::SetTrackVolume(Handle track, float volume) {
    auto it = mTracks.find(track);
    if (it != mTracks.end()) it->second.volume = volume;
}

void NullAudioBackend::Update(float unscaledDt) {
    if (mCurrent == 0) return;
    // PlayTrack accepts only loaded handles and tracks are never removed, so at() finds the entry.
    // With a 2 s intro and a 4 s loop, position 7 becomes 2 + fmod(5, 4) = 3.
    const Track& t = mTracks.at(mCurrent);
    mPosition += unscaledDt;
    // Past the intro the position wraps within the loop, as the music would.
    if (mPosition >= t.introSeconds + t.loopSeconds)
        mPosition = t.introSeconds + std::fmod(mPosition - t.introSeconds, t.loopSeconds);
}

std::string NullAudioBackend::CurrentTrack() const {
    auto it = mTracks.find(mCurrent);
    return it == mTracks.end() ? std::string() : it->second.name;
}

bool NullAudioBackend::IsInLoop() const {
    auto it = mTracks.find(mCurrent);
    return it != mTracks.end() && mPosition >= it->second.introSeconds;
}

float NullAudioBackend::TrackVolume(std::string_view name) const {
    // Tracks are visited in load order, so the first one loaded wins when names repeat; -1 means
    // no such track.
    for (const auto& [handle, track] : mTracks) {
        if (track.name == name) return track.volume;
    }
    return -1.0f;
}

} // namespace engine
