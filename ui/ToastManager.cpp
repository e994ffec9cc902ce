/*
 * Turns game events into toasts with fixed wording, color and sound. Success and Failure each pair
 * a color with a sound and pass the text to the local Show, which plays the sound and hands the
 * rest to Toast. ShowPurchase calls that Show directly to use a different sound.
 */
#include "ui/ToastManager.h"

#include <string>

#include "foundation/BaseBehaviour.h"
#include "foundation/Define.h"
#include "ui/Toast.h"
#include "foundation/AudioManager.h"

namespace {

void Show(BaseBehaviour& parent, std::string text, engine::Color color, const char* sound) {
    AudioManager::PlaySound(sound);
    Toast::Show(parent, Toast::Info{std::move(text), color, ToastManager::SIZE});
}

void Success(BaseBehaviour& parent, std::string text) {
    Show(parent, std::move(text), ToastManager::SUCCESS, Define::SOUND_SUCCESS);
}

void Failure(BaseBehaviour& parent, std::string text) {
    Show(parent, std::move(text), ToastManager::FAILED, Define::SOUND_FAILED);
}

} // namespace

void ToastManager::ShowSuccess(BaseBehaviour& parent) { Success(parent, "成功したよ！"); }
void ToastManager::ShowItemLevelUp(BaseBehaviour& parent, int num) {
    // A num of 3 reads "+3"; the plus sign is fixed text, so num is expected to be positive.
    Success(parent, "+" + std::to_string(num) + " レベルアップ！");
}
void ToastManager::ShowFailed(BaseBehaviour& parent) { Failure(parent, "失敗しちゃった……"); }
void ToastManager::NoItem(BaseBehaviour& parent) { Failure(parent, "アイテムがありません"); }
void ToastManager::AlreadyPowerMax(BaseBehaviour& parent) { Failure(parent, "これ以上強化できません"); }
void ToastManager::NotEnoughSuperGrade(BaseBehaviour& parent) {
    Failure(parent, "スーパーグレードが\nありません");
}
void ToastManager::NotEnoughHyperGrade(BaseBehaviour& parent) {
    Failure(parent, "ハイパーグレードが\nありません");
}
void ToastManager::ShowPlusGradeValue(BaseBehaviour& parent, int num) {
    Success(parent, "+" + std::to_string(num) + " 増加しました");
}
void ToastManager::CooltimeNow(BaseBehaviour& parent) { Failure(parent, "クールタイム中です"); }
void ToastManager::NotEnoughMaterials(BaseBehaviour& parent) { Failure(parent, "素材が足りません"); }
void ToastManager::ShowGetReward(BaseBehaviour& parent) { Success(parent, "クリア報酬をゲット！"); }
void ToastManager::ShowGetReward(BaseBehaviour& behaviour, engine::GameObject& parent) {
    // The local Show takes no separate parent object, so this overload plays the sound and calls
    // Toast itself.
    AudioManager::PlaySound(Define::SOUND_SUCCESS);
    Toast::Show(behaviour, parent, Toast::Info{"クリア報酬をゲット！", SUCCESS, SIZE});
}
void ToastManager::ShowPurchase(BaseBehaviour& parent) {
    // This finds the local Show because ToastManager has no member of that name; adding one would
    // hide it.
    Show(parent, "アイテムを購入しました", SUCCESS, Define::SOUND_CASH_REGISTER);
}
