/*
 * Plays a timed picture sequence as a chain of delayed calls: Start schedules the first Step, each
 * Step schedules its successor, and the last one schedules Leave. A tap calls Leave directly, and
 * mIsSkip then turns whatever is still pending into a no-op.
 */
#include "app/startup/OpeningCtr.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Serialization.h"
#include "engine/ui/EventTrigger.h"
#include "foundation/AudioManager.h"
#include "foundation/Define.h"
#include "foundation/FadeManager.h"

void OpeningCtr::Bind(engine::Binder& binder) {
    BaseBehaviour::Bind(binder);
    binder.Ref("mPanel", mPanel);
    // Scene names count from 1, the array from 0: "mObj1" fills mObj[0].
    for (int i = 0; i < PICTURE_COUNT; ++i)
        binder.Ref("mObj" + std::to_string(i + 1), mObj[i]);
    binder.Field("a", a);
    binder.Field("b", b);
    binder.Field("c", c);
}

void OpeningCtr::Start() {
    auto* trigger = mPanel->GetComponent<engine::EventTrigger>();
    if (trigger == nullptr) trigger = &mPanel->AddComponent<engine::EventTrigger>();
    trigger->AddEntry(engine::EventTriggerType::PointerClick, [this](engine::PointerEventData&) { Leave(); });
    PostDeley([this] { Step(1); }, a);
}

void OpeningCtr::Step(int index) {
    if (mIsSkip) return;
    AudioManager::PlaySound(index < PICTURE_COUNT ? Define::SOUND_WA_DAIKO : Define::SOUND_HYOUSHIGI);
    mObj[index - 1]->SetActive(true);
    if (index == PICTURE_COUNT) {
        PostDeley([this] { Leave(); }, c);
        return;
    }
    // With the default waits the pictures appear at 0.5, 1.5, 2.5, 3.5, 4.5 and 6.5 seconds, and
    // Leave runs at 8.5.
    PostDeley([this, index] { Step(index + 1); }, index < 5 ? b : c);
}

void OpeningCtr::Leave() {
    if (mIsSkip) return;
    mIsSkip = true;
    if (FadeManager* fader = FadeManager::Instance()) fader->LoadLevel(Define::SCENE_TITLE, FADE_SECONDS);
}
