#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Binder;
class Button;
class GameObject;
class Text;
} // namespace engine

// What the menu's buttons report.
class OnClickMainMenuButtonListener {
public:
    virtual ~OnClickMainMenuButtonListener() = default;
    virtual void OnClickMainMenuButton1() = 0;
    virtual void OnClickMainMenuButton2() = 0;
    virtual void OnClickMainMenuButton3() = 0;
    virtual void OnClickMainMenuButton4() = 0;
    virtual void OnClickMainMenuButton5() = 0;
    virtual void OnClickMainMenuButton6() = 0;
    virtual void OnClickMainMenuButtonBack() = 0;
};

// The six buttons of each of the menu's two panels, the sub panel's guide line, its back button and
// the shaded area around it (a click there means back). Button i of both panels reports as button
// i + 1; a state fills a panel's captions and enabled flags with SetButtons1/SetButtons2.
// Scene references: mButtonList1, mButtonList2 (six buttons each, a child "Text" holding the
// caption), mSubGuide, mClickableArea, mBackButton.
class MainMenuButtonManager : public engine::Component {
public:
    static constexpr int BUTTON_COUNT = 6;

    // One panel button as a state describes it; a button without an entry is hidden, one whose
    // entry is not enabled shows but does not react.
    struct Info {
        std::string text;
        bool enable = true;
    };

    void Bind(engine::Binder& binder) override;
    void Start() override;

    void SetOnClickMainMenuButtonListener(OnClickMainMenuButtonListener* listener) {
        mOnClickMainMenuButtonListener = listener;
    }
    void SetSubGuide(const std::string& text);
    void SetButtons1(const std::vector<Info>& list) { SetButtons(mButtonList1, list); }
    void SetButtons2(const std::vector<Info>& list) { SetButtons(mButtonList2, list); }

    virtual void OnClickMainMenuButton1();
    virtual void OnClickMainMenuButton2();
    virtual void OnClickMainMenuButton3();
    virtual void OnClickMainMenuButton4();
    virtual void OnClickMainMenuButton5();
    virtual void OnClickMainMenuButton6();
    virtual void OnClickMainMenuButtonBack();

    const std::vector<engine::Button*>& GetButtons1() const { return mButtonList1; }
    const std::vector<engine::Button*>& GetButtons2() const { return mButtonList2; }
    engine::Button& GetBackButton() const { return *mBackButton; }
    engine::GameObject& GetClickableArea() const { return *mClickableArea; }

private:
    static void SetButtons(const std::vector<engine::Button*>& buttons, const std::vector<Info>& list);
    void OnClickByIndex(int index);

    std::vector<engine::Button*> mButtonList1;
    std::vector<engine::Button*> mButtonList2;
    engine::Text* mSubGuide = nullptr;
    engine::GameObject* mClickableArea = nullptr;
    engine::Button* mBackButton = nullptr;
    OnClickMainMenuButtonListener* mOnClickMainMenuButtonListener = nullptr;
};
