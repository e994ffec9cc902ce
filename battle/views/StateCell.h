#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Binder;
class Image;
class Sprite;
class Text;
} // namespace engine

// One row of a state panel: the state's icon and its label.
// Template references: image (Image), text (Text).
class StateCell : public engine::Component {
public:
    void Bind(engine::Binder& binder) override;

    void SetCell(std::shared_ptr<const engine::Sprite> image, std::string text, engine::Color color);
    void UpdateText(std::string text);
    void Dismiss();

    engine::Text* GetText() const { return mText; }
    engine::Image* GetImage() const { return mImage; }

private:
    engine::Image* mImage = nullptr;
    engine::Text* mText = nullptr;
};
