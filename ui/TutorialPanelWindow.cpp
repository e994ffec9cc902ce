/*
 * Drives one speaker's window. The talk panel sets text and face, then calls ShowText, which lifts
 * the shade and restarts the frame's pop; HideText puts the shade back. The two subclasses differ
 * only in where GetFaceImage gets its picture.
 */
#include "ui/TutorialPanelWindow.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Serialization.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/ResourceManager.h"

ENGINE_REGISTER_COMPONENT(GirlWindow);
ENGINE_REGISTER_COMPONENT(SlimeWindow);

void TutorialPanelWindow::Bind(engine::Binder& binder) {
    BaseBehaviour::Bind(binder);
    binder.Ref("window", mWindow);
    binder.Ref("shade", mShade);
    binder.Ref("text", mText);
    binder.Ref("image", mImage);
}

void TutorialPanelWindow::SetText(const std::string& text) { mText->SetText(text); }

void TutorialPanelWindow::SetFace(FaceExpression face) {
    std::shared_ptr<const engine::Sprite> sprite = GetFaceImage(face);
    // Tested before the next line moves the pointer away and leaves it empty.
    mImage->GetGameObject().SetActive(sprite != nullptr);
    mImage->SetSprite(std::move(sprite));
}

void TutorialPanelWindow::ShowText() {
    mShade->GetGameObject().SetActive(false);
    mWindow->Rect().SetLocalScale({FROM, FROM, 1.0f});
    // An earlier pop is stopped first, so two tasks never write the frame's scale at once.
    mPop.Stop();
    mPop = StartTask(Pop());
}

void TutorialPanelWindow::HideText() { mShade->GetGameObject().SetActive(true); }

engine::Task TutorialPanelWindow::Pop() {
    // Two legs of INTERVAL each: at t = 0.05 the first gives a scale of 1.0, the second 1.025.
    for (auto [from, to] : {std::pair{FROM, TO}, std::pair{TO, 1.0f}}) {
        float t = 0.0f;
        while (t <= INTERVAL) {
            const float s = from + (to - from) * std::clamp(t / INTERVAL, 0.0f, 1.0f);
            mWindow->Rect().SetLocalScale({s, s, 1.0f});
            co_await engine::NextFrame();
            t += engine::Time::DeltaTime();
        }
    }
    // A leg ends once t passes INTERVAL, often short of its target, so the final scale is set
    // exactly here.
    mWindow->Rect().SetLocalScale({1.0f, 1.0f, 1.0f});
}

std::shared_ptr<const engine::Sprite> GirlWindow::GetFaceImage(FaceExpression face) {
    return ResourceManager::GetCharacterFaceIcon(static_cast<int>(face));
}

std::shared_ptr<const engine::Sprite> SlimeWindow::GetFaceImage(FaceExpression face) {
    return ResourceManager::GetSlimeFaceIcon(static_cast<int>(face));
}
