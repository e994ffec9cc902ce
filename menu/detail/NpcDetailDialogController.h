#pragma once

#include "ui/AlertDialogController.h"

namespace engine {
class Button;
class Image;
} // namespace engine
class SubLayoutLabelAndSpec;

// The character behind a daily quest: picture, number and name, description. The positive button
// only tells that fighting the character is still to come.
// Template references: those of AlertDialogController, icon, specs, positiveButton, negativeButton.
class NpcDetailDialogController : public AlertDialogController {
public:
    static constexpr int MIN_HEIGHT = 352;
    static constexpr const char* TITLE_FORMAT = "No.{0} {1}";
    static constexpr const char* NOTICE_TITLE = "アップデート予告！";
    static constexpr const char* NOTICE_MESSAGE =
        "[開発者よりコメント]"
        "\nごめんね！本機能は現在ゲームバランスの調整中なんだ！\n\nNPCをくっころ！することでしか手に入らな"
        "いアイテムとかを用意するつもりだよ！\n\nみんながいっぱい応援してくれたら早く実装できるかもしれないし"
        "できないかもし"
        "れない！\n\nとにかくがんばって開発してるから応援してくれると嬉しいよっ！！！";

    void Bind(engine::Binder& binder) override;
    void Start() override;
    int GetMinHeight() const override { return MIN_HEIGHT; }
    // Fills picture, title and description from the NPC master row of `npcId`.
    void SetData(int npcId);

private:
    engine::Image* mIcon = nullptr;
    SubLayoutLabelAndSpec* mSpecs = nullptr;
    engine::Button* mPositiveButton = nullptr;
    engine::Button* mNegativeButton = nullptr;
};
