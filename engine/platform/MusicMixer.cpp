/*
 * Mixes looping music into a sound buffer and cross-fades from one track to the next. AddTrack
 * hands out ids that are the vector index plus one, and Play sets up a current and a fading voice
 * that Mix then advances frame by frame. Every public method takes the same mutex, so a track
 * switch can't land in the middle of a buffer; MixVoice relies on Mix already holding it.
 */
#include "engine/platform/MusicMixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

int MusicMixer::AddTrack(TrackPcm pcm) {
    // A loop of fewer than two samples holds no full stereo frame, and MixVoice would then take
    // the position modulo zero.
    if (pcm.loop.size() < 2) return 0;
    std::lock_guard lock(mMutex);
    auto track = std::make_unique<Track>();
    track->pcm = std::move(pcm);
    mTracks.push_back(std::move(track));
    return static_cast<int>(mTracks.size());
}

void MusicMixer::Play(int track, int fadeFrames) {
    std::lock_guard lock(mMutex);
    if (track < 1 || track > static_cast<int>(mTracks.size())) return;
    const float step = fadeFrames > 0 ? 1.0f / static_cast<float>(fadeFrames) : 1.0f;
    // The outgoing voice keeps its present gain, so one at 0.5 with a step of 0.25 is silent after
    // two frames, not four. A voice still fading from an earlier Play is replaced here and stops
    // at once.
    if (mCurrent.track != 0) {
        mFading = mCurrent;
        mFading.target = 0.0f;
        mFading.gainStep = -step;
    }
    mCurrent = Voice{track, 0, fadeFrames > 0 ? 0.0f : 1.0f, step, 1.0f};
}

void MusicMixer::SetVolume(int track, float volume) {
    std::lock_guard lock(mMutex);
    if (track < 1 || track > static_cast<int>(mTracks.size())) return;
    mTracks[static_cast<std::size_t>(track - 1)]->volume = std::clamp(volume, 0.0f, 1.0f);
}

int MusicMixer::Current() const {
    std::lock_guard lock(mMutex);
    return mCurrent.track;
}

int64_t MusicMixer::Position() const {
    std::lock_guard lock(mMutex);
    return mCurrent.position;
}

void MusicMixer::Mix(int16_t* out, int frames) {
    std::lock_guard lock(mMutex);
    if (mFading.track != 0) {
        MixVoice(mFading, out, frames);
        if (mFading.gain <= 0.0f) mFading = Voice{};
    }
    if (mCurrent.track != 0) MixVoice(mCurrent, out, frames);
}

void MusicMixer::MixVoice(Voice& voice, int16_t* out, int frames) {
    const Track& track = *mTracks[static_cast<std::size_t>(voice.track - 1)];
    const auto introFrames = static_cast<int64_t>(track.pcm.intro.size() / 2);
    const auto loopFrames = static_cast<int64_t>(track.pcm.loop.size() / 2);
    const float volume = track.volume;
    for (int i = 0; i < frames; ++i) {
        if (voice.gain != voice.target) {
            voice.gain += voice.gainStep;
            if ((voice.gainStep > 0.0f && voice.gain > voice.target) ||
                (voice.gainStep < 0.0f && voice.gain < voice.target))
                voice.gain = voice.target;
        }
        const int16_t* frame;
        if (voice.position < introFrames) {
            frame = &track.pcm.intro[static_cast<std::size_t>(voice.position * 2)];
        } else {
            frame =
                &track.pcm.loop[static_cast<std::size_t>(((voice.position - introFrames) % loopFrames) * 2)];
        }
        // With an intro of 100 frames and a loop of 50, position 200 goes back to 150, and both
        // are the loop's first frame.
        ++voice.position;
        // Keep the position bounded: once in the loop only its phase matters.
        if (voice.position >= introFrames + loopFrames * 2) voice.position -= loopFrames;
        const float g = voice.gain * volume;
        for (int c = 0; c < 2; ++c) {
            const float mixed = static_cast<float>(out[2 * i + c]) + static_cast<float>(frame[c]) * g;
            out[2 * i + c] = static_cast<int16_t>(std::clamp(mixed, -32768.0f, 32767.0f));
        }
    }
}

} // namespace engine
