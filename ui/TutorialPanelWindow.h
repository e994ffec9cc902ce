#pragma once

#include <memory>
#include <string>

#include "engine/core/Task.h"
#include "foundation/BaseBehaviour.h"
#include "ui/FaceExpression.h"

namespace engine {
class Binder;
class Image;
class Sprite;
class Text;
} // namespace engine

// One speaker window of the talk panel: a frame that pops when its speaker talks, a face, the
// line, and a shade over it while the other speaker talks. Subclasses pick the face pictures.
// Template references: window (the frame), shade, text, image (the face); a CanvasGroup on the
// window's own object fades it in when it first shows.
class TutorialPanelWindow : public BaseBehaviour {
public:
    static constexpr float FROM = 0.95f;
    static constexpr float TO = 1.05f;
    static constexpr float INTERVAL = 0.1f;

    void Bind(engine::Binder& binder) override;

    virtual std::shared_ptr<const engine::Sprite> GetFaceImage(FaceExpression face) = 0;

    void SetText(const std::string& text);
    // A face without a picture shows no face.
    void SetFace(FaceExpression face);
    // Shade off and the frame pops (0.95 to 1.05 to 1 in 0.2 s).
    void ShowText();
    void HideText();

    engine::Text* GetText() const { return mText; }
    engine::Image* GetFace() const { return mImage; }
    engine::Image* GetShade() const { return mShade; }
    engine::Image* GetFrame() const { return mWindow; }

private:
    engine::Task Pop();

    engine::Image* mWindow = nullptr;
    engine::Image* mShade = nullptr;
    engine::Text* mText = nullptr;
    engine::Image* mImage = nullptr;
    engine::TaskHandle mPop;
};

// The guide girl's window.
class GirlWindow : public TutorialPanelWindow {
public:
    std::shared_ptr<const engine::Sprite> GetFaceImage(FaceExpression face) override;
};

// The slime's window.
class SlimeWindow : public TutorialPanelWindow {
public:
    std::shared_ptr<const engine::Sprite> GetFaceImage(FaceExpression face) override;
};
