/*
 * Checks how an image dialog takes its height from the encoded picture it is given, and how it
 * behaves when the bytes cannot be decoded. Pictures are encoded in memory, handed to the builder,
 * and the shown dialog is measured and tapped through the harness. A tap on the picture and a tap
 * on a button take different paths: the first leaves the dialog open and silent, the second plays
 * a sound and closes it.
 */
#include "ui/ImageDialogController.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/image/ImageCodec.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiHarness.h"
#include "tests/ui/UiFixture.h"
#include "ui/ImageDialogBuilder.h"

namespace {

// A single flat colour is enough, since these tests depend on the picture's dimensions and not on
// its content.
std::vector<uint8_t> Png(int width, int height) {
    return engine::ImageCodec::EncodePng(engine::Bitmap(width, height, engine::Pixel{200, 120, 40, 255}));
}

using ImageDialogTest = uitest::UiFixture;

TEST_F(ImageDialogTest, HeightFollowsThePictureScaledTo662UnitsWide) {
    struct Case {
        int width;
        int height;
        int dialog;
    };
    // The picture is scaled to 662 wide and 216 is added for the rest of the dialog. 662x331 keeps
    // its size: 331 + 216 = 547. 331x331 doubles to 662 high: 878. 331x662 doubles to 1324 high:
    // 1540.
    for (const Case& c : {Case{662, 331, 547}, Case{331, 331, 878}, Case{331, 662, 1540}}) {
        ImageDialogBuilder builder;
        builder.SetImage(Png(c.width, c.height), nullptr);
        ImageDialogController& dialog = builder.Show(Canvas());
        // Read without a step in between, so the height must already be settled when Show returns.
        EXPECT_EQ(dialog.GetHeight(), c.dialog) << c.width << "x" << c.height;
        dialog.Dismiss();
        Step();
    }
}

TEST_F(ImageDialogTest, BytesThatAreNoPictureShowNothingAtTheMinimumAndTheButtonsStillWork) {
    // Covers bytes that are not an image format as well as no bytes at all; both must end in the
    // same state.
    for (const std::vector<uint8_t>& bytes : {std::vector<uint8_t>{1, 2, 3, 4}, std::vector<uint8_t>{}}) {
        int presses = 0;
        ImageDialogBuilder builder;
        builder.SetImage(bytes, nullptr);
        builder.SetPositiveButton("OK", [&] { ++presses; });
        ImageDialogController& dialog = builder.Show(Canvas());
        Step();
        EXPECT_EQ(dialog.GetHeight(), 100);
        // The image object is switched off rather than left as an empty area, and the height falls
        // back to the minimum of 100.
        EXPECT_EQ(dialog.GetGameObject().Find("Panel/Image")->IsActiveSelf(), false);
        engine::UiHarness::Tap(*dialog.GetGameObject().Find("Panel/Buttons/PositiveButton"));
        Step();
        EXPECT_EQ(presses, 1);
        EXPECT_EQ(engine::UiHarness::Find("Canvas/ImageDialog"), nullptr);
    }
    // Checked after both rounds: undecodable bytes are an ordinary case and must not surface as an
    // exception.
    EXPECT_EQ(ExceptionCount(), 0);
}

TEST_F(ImageDialogTest, ATapOnThePictureRunsItsActionEachTimeAndKeepsTheDialogSilentAndOpen) {
    int taps = 0;
    ImageDialogBuilder builder;
    builder.SetTitle("おすすめ");
    builder.SetImage(Png(662, 331), [&] { ++taps; });
    builder.Show(Canvas());
    Step();
    // Tapped twice with a step between, because an action that ran once or closed the dialog would
    // pass a single tap.
    engine::UiHarness::TapPath("Canvas/ImageDialog/Panel/Image");
    Step();
    engine::UiHarness::TapPath("Canvas/ImageDialog/Panel/Image");
    Step();
    EXPECT_EQ(taps, 2);
    EXPECT_TRUE(Sounds().empty());
    EXPECT_NE(engine::UiHarness::Find("Canvas/ImageDialog"), nullptr);
}

TEST_F(ImageDialogTest, TheButtonsPlayTheFixedSoundsAndSingleModeCentresOk) {
    ImageDialogBuilder builder;
    builder.SetImage(Png(662, 331), nullptr);
    builder.SetSingleButton(true);
    ImageDialogController& dialog = builder.Show(Canvas());
    Step();
    engine::GameObject& buttons = *dialog.GetGameObject().Find("Panel/Buttons");
    // No negative button was configured here, so single mode alone is what hides it.
    EXPECT_FALSE(buttons.Find("NegativeButton")->IsActiveSelf());
    EXPECT_NEAR(engine::UiHarness::CenterOf(*buttons.Find("PositiveButton")).x, 360.0f, 0.01f);
    engine::UiHarness::Tap(*buttons.Find("PositiveButton"));
    EXPECT_EQ(Sounds(), std::vector<std::string>{"sound_button"});
}

} // namespace
