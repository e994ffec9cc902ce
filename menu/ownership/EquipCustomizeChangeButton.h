#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Binder;
class GameObject;
class Text;
} // namespace engine

// The two-state switch of the equipment customize dialog: the first option is the material, the
// second the nickname. The selected option is drawn above the other and unmasked.
// Template references: select (two option objects), mask (two masks), label.
class EquipCustomizeChangeButton : public engine::Component {
public:
    void Bind(engine::Binder& binder) override;
    void Start() override;

    void Show(bool isOne);
    void Toggle() { Show(!mIsSelectOne); }
    bool IsSelectOne() const { return mIsSelectOne; }

private:
    std::vector<engine::GameObject*> mSelect;
    std::vector<engine::GameObject*> mMask;
    engine::Text* mLabel = nullptr;
    bool mIsSelectOne = true;
};
