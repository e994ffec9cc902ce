#pragma once

#include "ui/AbstractBaseManuDialogController.h"

namespace engine {
class Image;
}

// A still picture; a tap on it opens one message at a time.
// Template references: those of AbstractBaseManuDialogController, image (with a Button to tap).
class PictureGirlDialogController : public AbstractBaseManuDialogController {
public:
    static constexpr const char* TOUCH_TITLE = "何も起こらなかった";
    static constexpr const char* TOUCH_MESSAGE =
        "少女は物悲しい表情のままこちらを見つめている……。\n\nよく見るとコンセントからプラグが抜け落ちている。"
        "これでは動か"
        "ない。\n\n[開発者よりコメント]"
        "\nごめんね！本機能は現在ゲームバランスの調整中なんだ！\n\n詳しくは右上のヘルプを見てち"
        "ょーだい！";

    void Bind(engine::Binder& binder) override;
    void Start() override;
    void OnClickHelpButton() override;

    bool IsTouch() const { return mIsTouch; }

private:
    void OnTouchImage();

    engine::Image* mImage = nullptr;
    bool mIsTouch = false;
};
