#pragma once

#include "engine/platform/AudioBackend.h"

#include <map>
#include <string>
#include <vector>

namespace engine {

// Plays nothing and records everything: what played at which volume, the mute switch, the loaded
// clips, and the music's current track, its volume and how far it has played (intro, then loop).
class NullAudioBackend : public AudioBackend {
public:
    struct PlayedEffect {
        std::string name;
        float volume = 0.0f;
        bool muted = false;
    };
    struct Track {
        std::string name;
        double introSeconds = 0.0;
        double loopSeconds = 0.0;
        float volume = 1.0f;
    };

    std::string Name() const override { return "null"; }
    Handle LoadClip(std::string_view name, const std::vector<uint8_t>& wav) override;
    void UnloadClip(Handle clip) override;
    void PlayEffect(Handle clip, float volume) override;
    void SetEffectsMuted(bool muted) override { mMuted = muted; }
    Handle LoadTrack(std::string_view name, const std::vector<uint8_t>& introWav,
                     const std::vector<uint8_t>& loopWav) override;
    void PlayTrack(Handle track, float fadeSeconds) override;
    void SetTrackVolume(Handle track, float volume) override;
    void Update(float unscaledDt) override;

    const std::vector<PlayedEffect>& Played() const { return mPlayed; }
    void ClearPlayed() { mPlayed.clear(); }
    bool IsMuted() const { return mMuted; }
    // Names of the clips whose audio data is loaded.
    std::vector<std::string> LoadedClips() const;
    int ClipLoads() const { return mClipLoads; }

    // Empty while no track plays.
    std::string CurrentTrack() const;
    // Seconds since the current track started, and whether it is in its loop part.
    double TrackPosition() const { return mPosition; }
    bool IsInLoop() const;
    float TrackVolume(std::string_view name) const;
    float LastFadeSeconds() const { return mLastFade; }
    int TrackStarts() const { return mTrackStarts; }

private:
    std::map<Handle, std::string> mClips;
    std::map<Handle, Track> mTracks;
    std::vector<PlayedEffect> mPlayed;
    Handle mNext = 1;
    Handle mCurrent = 0;
    double mPosition = 0.0;
    float mLastFade = 0.0f;
    bool mMuted = false;
    int mClipLoads = 0;
    int mTrackStarts = 0;
};

} // namespace engine
