/*
 * Checks the toasts that ToastManager and Toast put on a component: their text, colour, font size
 * and sound, their movement over time, and their removal along with the host. A toast is a child
 * named "Toast" of the host's object, so the tests look for it there and take null to mean it has
 * gone. Time moves only through Step and StepFrames, which lets the animation be checked at exact
 * moments.
 */
#include "ui/ToastManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiHarness.h"
#include "foundation/BaseBehaviour.h"
#include "tests/ui/UiFixture.h"
#include "ui/Toast.h"

namespace {

// Adds nothing of its own; it gives the toast calls the BaseBehaviour they take.
class Host : public BaseBehaviour {};

class ToastTest : public uitest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        mHostObject = &engine::GameObject::Create("Host", &Canvas());
        mHost = &mHostObject->AddComponent<Host>();
    }
    // Looks the child up afresh on each call, so it must not be used once the host object is
    // destroyed.
    engine::GameObject* ToastObject() const { return mHostObject->Find("Toast"); }
    engine::GameObject* mHostObject = nullptr;
    Host* mHost = nullptr;
};

TEST_F(ToastTest, TheFixedToastsShowTheirTextColourAndSound) {
    const engine::Color yellow = ToastManager::SUCCESS;
    const engine::Color cyan = ToastManager::FAILED;
    // The std::function lets plain functions and lambdas that fill in extra arguments share one
    // table.
    struct Case {
        std::function<void(BaseBehaviour&)> show;
        std::string text;
        engine::Color color;
        std::string sound;
    };
    const std::vector<Case> cases{
        {ToastManager::ShowSuccess, "成功したよ！", yellow, "sound_success"},
        {[](BaseBehaviour& b) { ToastManager::ShowItemLevelUp(b, 3); }, "+3 レベルアップ！", yellow,
         "sound_success"},
        {ToastManager::ShowFailed, "失敗しちゃった……", cyan, "sound_failed"},
        {ToastManager::NoItem, "アイテムがありません", cyan, "sound_failed"},
        {ToastManager::AlreadyPowerMax, "これ以上強化できません", cyan, "sound_failed"},
        {ToastManager::NotEnoughSuperGrade, "スーパーグレードが\nありません", cyan, "sound_failed"},
        {ToastManager::NotEnoughHyperGrade, "ハイパーグレードが\nありません", cyan, "sound_failed"},
        {[](BaseBehaviour& b) { ToastManager::ShowPlusGradeValue(b, 12); }, "+12 増加しました", yellow,
         "sound_success"},
        {ToastManager::CooltimeNow, "クールタイム中です", cyan, "sound_failed"},
        {ToastManager::NotEnoughMaterials, "素材が足りません", cyan, "sound_failed"},
        {[](BaseBehaviour& b) { ToastManager::ShowGetReward(b); }, "クリア報酬をゲット！", yellow,
         "sound_success"},
        {[](BaseBehaviour& b) { ToastManager::ShowGetReward(b, b.GetGameObject()); }, "クリア報酬をゲット！",
         yellow, "sound_success"},
        {ToastManager::ShowPurchase, "アイテムを購入しました", yellow, "sound_cashregister"},
    };
    for (const Case& c : cases) {
        // The recorded sounds pile up across cases, so without this the comparison with a single
        // sound would fail from the second case on.
        ClearSounds();
        c.show(*mHost);
        ASSERT_NE(ToastObject(), nullptr) << c.text;
        auto* text = ToastObject()->Find("Text")->GetComponent<engine::Text>();
        EXPECT_EQ(text->GetText(), c.text);
        EXPECT_EQ(text->GetColor(), c.color) << c.text;
        EXPECT_EQ(text->GetFontSize(), 48);
        EXPECT_EQ(Sounds(), std::vector<std::string>{c.sound}) << c.text;
        // Long enough for the toast to end, so the next case cannot find this one's object.
        StepFrames(70);
        EXPECT_EQ(ToastObject(), nullptr) << c.text;
    }
}

TEST_F(ToastTest, ASingleToastRisesStaysAndSinks) {
    Toast::Show(*mHost, Toast::Info{"テスト", ToastManager::SUCCESS, 48});
    engine::GameObject& toast = *ToastObject();
    auto* group = toast.GetComponent<engine::CanvasGroup>();
    // Read before any time passes, so the rise is measured from the toast's starting place.
    const float base = toast.Rect().GetAnchoredPosition().y;
    EXPECT_FLOAT_EQ(group->GetAlpha(), 0.0f);
    // The rise is linear over 0.2 s: half the time gives half of the 40 units and half the
    // opacity.
    Step(0.1f);
    EXPECT_NEAR(toast.Rect().GetAnchoredPosition().y, base + 20.0f, 1e-4f);
    EXPECT_NEAR(group->GetAlpha(), 0.5f, 1e-5f);
    Step(0.1f);
    EXPECT_NEAR(toast.Rect().GetAnchoredPosition().y, base + 40.0f, 1e-4f);
    EXPECT_FLOAT_EQ(group->GetAlpha(), 1.0f);
    // Half a second at the top.
    for (int i = 0; i < 5; ++i)
        Step(0.1f);
    EXPECT_NEAR(toast.Rect().GetAnchoredPosition().y, base + 40.0f, 1e-4f);
    // At 0.7 s the stay is over, so this step is the first of the fade.
    Step(0.1f);
    EXPECT_LT(group->GetAlpha(), 1.0f);
    Step(0.1f);
    Step(0.1f);
    // The toast has been destroyed by now, so it is looked up through the host and the reference
    // above is no longer used.
    EXPECT_EQ(ToastObject(), nullptr);
}

TEST_F(ToastTest, AToastGoesWithItsComponentWhileRising) {
    Toast::Show(*mHost, Toast::Info{"消える", ToastManager::FAILED, 48});
    // A quarter of the way up, so the animation is still running when its host is destroyed.
    Step(0.05f);
    engine::Destroy(*mHostObject);
    Step();
    // Runs well past the rest of the animation, giving leftover work on the destroyed toast the
    // chance to raise an exception.
    StepFrames(60);
    EXPECT_EQ(engine::UiHarness::FindByText("消える"), nullptr);
    EXPECT_EQ(ExceptionCount(), 0);
}

} // namespace
