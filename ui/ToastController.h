#pragma once

#include "foundation/BaseBehaviour.h"

namespace engine {
class Binder;
class Text;
} // namespace engine

// Root component of "Prefabs/Toast". Template reference: text.
class ToastController : public BaseBehaviour {
public:
    void Bind(engine::Binder& binder) override;
    engine::Text& GetText() const { return *mText; }

private:
    engine::Text* mText = nullptr;
};
