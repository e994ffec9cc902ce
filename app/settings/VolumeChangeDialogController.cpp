/*
 * Loads the stored volumes and enable flags into two sliders and two switches, passes each change
 * on to AudioManager while the dialog is open, and writes the final control values to UserData in
 * OnClose. SetDialog uses the control pointers that Bind fills, so Bind has to run first. Until
 * OnClose saves, UserData keeps the old values.
 */
#include "app/settings/VolumeChangeDialogController.h"

#include "data/save/UserData.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Serialization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "foundation/AudioManager.h"
#include "foundation/Define.h"
#include "foundation/TextManager.h"
#include "foundation/UiUtil.h"

ENGINE_REGISTER_COMPONENT(VolumeChangeDialogController);

void VolumeChangeDialogController::Bind(engine::Binder& binder) {
    AlertDialogController::Bind(binder);
    binder.Ref("bgmVolumeSlider", mBgmVolumeSlider);
    binder.Ref("soundVolumeSlider", mSoundVolumeSlider);
    binder.Ref("bgmEnableButton", mBgmEnableButton);
    binder.Ref("soundEnableButton", mSoundEnableButton);
    binder.Ref("closeButton", mCloseButton);
}

void VolumeChangeDialogController::SetDialog() {
    SetTitle(TextManager::Get(TextManager::KEY::LABEL_VOLUME_CONTROL));
    mBgmVolumeSlider->SetValueWithoutNotify(UserData::BgmVolume());
    mSoundVolumeSlider->SetValueWithoutNotify(UserData::SoundVolume());
    // The switch shows the mute state and UserData holds the enable state, so the value is
    // inverted here, in the listeners and in OnClose: a stored flag of true gives a switch that is
    // off.
    mBgmEnableButton->SetIsOnWithoutNotify(!UserData::EnableBgmFlg());
    mSoundEnableButton->SetIsOnWithoutNotify(!UserData::EnableSoundFlg());
    // Bound after the values are in, so that filling the dialog is heard as nothing.
    mBgmVolumeSlider->OnValueChanged().AddListener([](float value) { AudioManager::SetBgmVolume(value); });
    mSoundVolumeSlider->OnValueChanged().AddListener(
        [](float value) { AudioManager::SetSoundVolume(value); });
    mBgmEnableButton->OnValueChanged().AddListener([](bool isMuted) {
        AudioManager::PlaySound(Define::SOUND_BUTTON);
        AudioManager::EnableBgm(!isMuted);
    });
    mSoundEnableButton->OnValueChanged().AddListener([](bool isMuted) {
        // The click is requested before the new state is applied, so the tap that mutes the
        // effects asks for its sound while they are still enabled.
        AudioManager::PlaySound(Define::SOUND_BUTTON);
        AudioManager::EnableSound(!isMuted);
    });
    UiUtil::SetButton(*mCloseButton, TextManager::Get(TextManager::KEY::LABEL_OK), [this] { OnClose(); });
}

void VolumeChangeDialogController::OnClose() {
    AudioManager::PlaySound(Define::SOUND_BUTTON);
    UserData::SetBgmVolume(mBgmVolumeSlider->GetValue());
    UserData::SetSoundVolume(mSoundVolumeSlider->GetValue());
    UserData::SetEnableBgmFlg(!mBgmEnableButton->IsOn());
    UserData::SetEnableSoundFlg(!mSoundEnableButton->IsOn());
    UserData::Save();
    // Applied again from UserData rather than from the controls, so what is heard from now on
    // matches what was stored.
    AudioManager::SetBgmVolume(UserData::BgmVolume());
    AudioManager::SetSoundVolume(UserData::SoundVolume());
    AudioManager::EnableBgm(UserData::EnableBgmFlg());
    AudioManager::EnableSound(UserData::EnableSoundFlg());
    Dismiss();
}
