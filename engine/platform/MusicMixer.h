#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace engine {

// Music for the sound device's thread: tracks of an intro played once and a loop repeated, one
// playing and at most one fading out, mixed into interleaved 16-bit stereo. Control calls come
// from the main thread; Mix runs on the audio thread.
class MusicMixer {
public:
    struct TrackPcm {
        std::vector<int16_t> intro; // interleaved stereo frames
        std::vector<int16_t> loop;
    };

    // Returns the track's id (1, 2, ...), or 0 for a track without a loop.
    int AddTrack(TrackPcm pcm);
    // Fades the playing track out and `track` in from its start over `fadeFrames` frames.
    void Play(int track, int fadeFrames);
    void SetVolume(int track, float volume);

    // Adds the music to `out` (`frames` stereo frames), saturating at the 16-bit range.
    void Mix(int16_t* out, int frames);

    // The track playing (0 for none) and its position in frames from its start.
    int Current() const;
    int64_t Position() const;

private:
    struct Track {
        TrackPcm pcm;
        float volume = 1.0f;
    };
    struct Voice {
        int track = 0;
        int64_t position = 0; // frames from the track's start
        float gain = 0.0f;
        float gainStep = 0.0f; // per frame
        float target = 1.0f;
    };
    void MixVoice(Voice& voice, int16_t* out, int frames);

    mutable std::mutex mMutex;
    std::vector<std::unique_ptr<Track>> mTracks;
    Voice mCurrent;
    Voice mFading;
};

} // namespace engine
