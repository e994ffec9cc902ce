#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/AudioBackend.h"
#include "foundation/BaseBehaviour.h"

// The game's music and sound. One object of the first scene, kept across scenes and found by
// type; used through its static operations, which act on the found manager (and do nothing when
// there is none). Effects are preloaded by name from "Audios/<name>" and played on one source;
// the three music tracks ("Audios/<track>_intro" then "Audios/<track>_loop" repeated) are named
// in the scene file.
class AudioManager : public BaseBehaviour {
public:
    static constexpr float BGM_FADE_SECONDS = 0.5f;

    static AudioManager* Instance();

    static void PlaySound(std::string_view soundName);
    static void PresetSoundClip(const std::vector<std::string>& soundNameList);
    static void PlayBgmTitle();
    static void PlayBgmMenu();
    static void PlayBgmBattle();
    static void EnableBgm(bool enable);
    static void EnableSound(bool enable);
    static void SetSoundVolume(float vol);
    static void SetBgmVolume(float vol);
    static void PreloadAudioClip(std::string_view audioName);
    static void UnloadAudioClip(std::string_view audioName);
    static void AddImmediatelyUnloadAudioNameList(std::string_view audioName);

    // Switches the music to `bgm` (one of the three track names) with a fade; the track that
    // already plays goes on without restarting.
    void PlayBgm(const std::string& bgm);
    void CheckNeedUnload(std::string_view audioName);

    void Awake() override;
    void Bind(engine::Binder& binder) override;

    const std::string& NowBgm() const { return mNowBgm; }
    bool IsBgmEnabled() const { return mEnableBgm; }
    float TargetVolume() const { return mTargetVolume; }
    float SoundVolume() const { return mSoundVolume; }
    // Names of the loaded effects, in name order.
    std::vector<std::string> LoadedSoundNames() const;

private:
    void ApplyBgmVolume();
    static engine::AudioBackend::Handle LoadClip(std::string_view name);

    std::string mTitleBgm;
    std::string mMenuBgm;
    std::string mBattleBgm;
    std::string mNowBgm;
    bool mEnableBgm = false;
    float mTargetVolume = 1.0f;
    float mSoundVolume = 1.0f;
    std::map<std::string, engine::AudioBackend::Handle, std::less<>> mTracks;
    std::map<std::string, engine::AudioBackend::Handle, std::less<>> mSoundClipDict;
    // The second store: known names whose audio data may be released and loaded again (0).
    std::map<std::string, engine::AudioBackend::Handle, std::less<>> mBgmClipDict;
    std::vector<std::string> mImmediatelyUnloadAudioNameList;
};
