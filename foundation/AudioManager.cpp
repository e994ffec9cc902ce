/*
 * Loads music tracks, sound effects and other clips through the audio backend and keeps their
 * handles by name, with 0 standing for nothing loaded. Awake loads the music named by the bound
 * fields, and PlayBgm later only looks tracks up. Effects must be loaded with PresetSoundClip
 * before PlaySound can find them. Clips from PreloadAudioClip live in a separate store, so
 * replacing the effect set does not touch them.
 */
#include "foundation/AudioManager.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Debug.h"
#include "engine/core/Serialization.h"
#include "engine/platform/Resources.h"
#include "foundation/SceneSingleton.h"

ENGINE_REGISTER_COMPONENT(AudioManager);

namespace {

constexpr const char* AUDIO_PATH = "Audios/";

std::string SoundNotFound(std::string_view name) {
    return "効果音名[" + std::string(name) + "]が見つかりません。";
}
std::string AudioNotFound(std::string_view name) {
    return "オーディオ名[" + std::string(name) + "]が見つかりません。";
}

engine::AudioBackend& Backend() { return engine::Audio::Backend(); }

} // namespace

AudioManager* AudioManager::Instance() { return SceneSingleton<AudioManager>::Find("AudioManager", false); }

// Awake reads these three names to decide what to load, so they must be filled in before it runs.
void AudioManager::Bind(engine::Binder& binder) {
    BaseBehaviour::Bind(binder);
    binder.Field("mTitleBgm", mTitleBgm);
    binder.Field("mMenuBgm", mMenuBgm);
    binder.Field("mBattleBgm", mBattleBgm);
}

void AudioManager::Awake() {
    // An object that fails the claim stops here and loads no music.
    if (!SceneSingleton<AudioManager>::Claim(*this, "AudioManager", false)) return;
    for (const std::string& track : {mTitleBgm, mMenuBgm, mBattleBgm}) {
        // Fields may be left empty or name the same track; a shared track is loaded once and has
        // one handle.
        if (track.empty() || mTracks.count(track) != 0) continue;
        auto intro = engine::Resources::LoadBytes(AUDIO_PATH + track + "_intro");
        auto loop = engine::Resources::LoadBytes(AUDIO_PATH + track + "_loop");
        const engine::AudioBackend::Handle handle =
            intro && loop ? Backend().LoadTrack(track, *intro, *loop) : engine::AudioBackend::Handle{0};
        // A missing intro, a missing loop and a failed backend load all end up as 0 here. The
        // error is logged and the remaining tracks still load.
        if (handle == 0) {
            engine::Debug::LogError(AudioNotFound(track));
            continue;
        }
        mTracks.emplace(track, handle);
    }
}

// Returns 0 when the bytes are missing. The handle is not stored here, so the caller must keep it
// to be able to unload the clip.
engine::AudioBackend::Handle AudioManager::LoadClip(std::string_view name) {
    auto bytes = engine::Resources::LoadBytes(AUDIO_PATH + std::string(name));
    return bytes ? Backend().LoadClip(name, *bytes) : 0;
}

void AudioManager::PlaySound(std::string_view soundName) {
    AudioManager* self = Instance();
    if (self == nullptr) return;
    auto it = self->mSoundClipDict.find(soundName);
    if (it == self->mSoundClipDict.end()) {
        engine::Debug::LogError(SoundNotFound(soundName));
        return;
    }
    // The volume is read at each play, so SetSoundVolume needs no backend call of its own.
    Backend().PlayEffect(it->second, self->mSoundVolume);
}

// The list is the complete set wanted afterwards, not an addition. With a and b loaded, asking for
// b and c unloads a, keeps b and loads c; an empty list unloads every effect.
void AudioManager::PresetSoundClip(const std::vector<std::string>& soundNameList) {
    AudioManager* self = Instance();
    if (self == nullptr) return;
    auto& dict = self->mSoundClipDict;
    for (auto it = dict.begin(); it != dict.end();) {
        if (std::find(soundNameList.begin(), soundNameList.end(), it->first) == soundNameList.end()) {
            Backend().UnloadClip(it->second);
            // Erasing invalidates the iterator, so the loop goes on from the one erase returns and
            // advances by itself only in the other branch.
            it = dict.erase(it);
        } else {
            ++it;
        }
    }
    for (const std::string& name : soundNameList) {
        // Skips effects kept from the previous set as well as names repeated in the list.
        if (dict.count(name) != 0) continue;
        const engine::AudioBackend::Handle handle = LoadClip(name);
        if (handle == 0) {
            engine::Debug::LogError(SoundNotFound(name));
            continue;
        }
        dict.emplace(name, handle);
    }
}

void AudioManager::PlayBgmTitle() {
    if (AudioManager* self = Instance()) self->PlayBgm(self->mTitleBgm);
}

void AudioManager::PlayBgmMenu() {
    if (AudioManager* self = Instance()) self->PlayBgm(self->mMenuBgm);
}

void AudioManager::PlayBgmBattle() {
    if (AudioManager* self = Instance()) self->PlayBgm(self->mBattleBgm);
}

void AudioManager::PlayBgm(const std::string& bgm) {
    if (bgm == mNowBgm) return;
    mNowBgm = bgm;
    auto it = mTracks.find(bgm);
    if (it != mTracks.end()) Backend().PlayTrack(it->second, BGM_FADE_SECONDS);
}

void AudioManager::ApplyBgmVolume() {
    // Switching music off only sets the volume to 0 and leaves the target alone: with a target of
    // 0.6, off applies 0 and on applies 0.6 again. Every loaded track gets the value, not just the
    // current one.
    const float volume = mEnableBgm ? mTargetVolume : 0.0f;
    for (const auto& [name, handle] : mTracks)
        Backend().SetTrackVolume(handle, volume);
}

void AudioManager::EnableBgm(bool enable) {
    AudioManager* self = Instance();
    if (self == nullptr) return;
    self->mEnableBgm = enable;
    self->ApplyBgmVolume();
}

void AudioManager::EnableSound(bool enable) {
    // The manager is only checked for presence; the mute state is held by the backend.
    if (Instance() == nullptr) return;
    Backend().SetEffectsMuted(!enable);
}

void AudioManager::SetSoundVolume(float vol) {
    if (AudioManager* self = Instance()) self->mSoundVolume = vol;
}

void AudioManager::SetBgmVolume(float vol) {
    AudioManager* self = Instance();
    if (self == nullptr) return;
    self->mTargetVolume = vol;
    // While music is off the new target is just stored, and EnableBgm applies it when music is
    // switched on.
    if (self->mEnableBgm) self->ApplyBgmVolume();
}

void AudioManager::PreloadAudioClip(std::string_view audioName) {
    AudioManager* self = Instance();
    if (self == nullptr) return;
    auto it = self->mBgmClipDict.find(audioName);
    // An entry holding 0 was released earlier, so it counts as not loaded and is loaded again.
    if (it != self->mBgmClipDict.end() && it->second != 0) return;
    const engine::AudioBackend::Handle handle = LoadClip(audioName);
    if (handle == 0) {
        engine::Debug::LogError(AudioNotFound(audioName));
        return;
    }
    // Assignment is needed here because the name may already exist with 0, which emplace would
    // leave unchanged.
    self->mBgmClipDict[std::string(audioName)] = handle;
}

void AudioManager::UnloadAudioClip(std::string_view audioName) {
    AudioManager* self = Instance();
    if (self == nullptr) return;
    auto it = self->mBgmClipDict.find(audioName);
    // Only a name that was never loaded is an error; one already released is still in the map and
    // passes quietly.
    if (it == self->mBgmClipDict.end()) {
        engine::Debug::LogError(AudioNotFound(audioName));
        return;
    }
    if (it->second != 0) Backend().UnloadClip(it->second);
    // The entry stays with 0, so a second unload does not hand the same handle to the backend
    // again.
    it->second = 0;
}

void AudioManager::AddImmediatelyUnloadAudioNameList(std::string_view audioName) {
    if (AudioManager* self = Instance()) self->mImmediatelyUnloadAudioNameList.emplace_back(audioName);
}

// Unloads only names that were put on the list beforehand. The name stays listed, so it is
// unloaded again after a later reload and check.
void AudioManager::CheckNeedUnload(std::string_view audioName) {
    const auto& list = mImmediatelyUnloadAudioNameList;
    if (std::find(list.begin(), list.end(), audioName) != list.end()) UnloadAudioClip(audioName);
}

std::vector<std::string> AudioManager::LoadedSoundNames() const {
    std::vector<std::string> names;
    for (const auto& [name, handle] : mSoundClipDict)
        names.push_back(name);
    return names;
}
