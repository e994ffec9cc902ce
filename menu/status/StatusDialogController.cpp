/*
 * Shows a snapshot of the character's status, opens with a short animation and leads to the
 * equipment list and the play history. Start fills the texts, puts the picture and the panel in
 * their starting places and launches FadeInImage, which in turn launches two Slide tasks. Label
 * ids, values and text objects are matched purely by index, so LABEL_TEXT_IDS, StatusValues,
 * LabelTexts and ValueTexts must keep one common row order.
 */
#include "menu/status/StatusDialogController.h"

#include <algorithm>
#include <charconv>
#include <memory>

#include "data/MyDatabase.h"
#include "data/Status.h"
#include "data/tables/player/GameTransactionData.h"
#include "data/tables/player/GameTransactionTable.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Serialization.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "foundation/AudioManager.h"
#include "foundation/Define.h"
#include "foundation/Format.h"
#include "foundation/StringUtil.h"
#include "foundation/TextManager.h"
#include "foundation/UiUtil.h"
#include "menu/status/EquipListDialogBuilder.h"
#include "model/StatusShowAdapter.h"
#include "model/clock/TimeManager.h"
#include "model/combat/CharaStatusHolder.h"
#include "model/items/BaseData.h"
#include "model/items/NowEquipItemDataAdapter.h"
#include "ui/DebugDisplay.h"
#include "ui/SimpleDialogBuilder.h"

ENGINE_REGISTER_COMPONENT(StatusDialogController);

void StatusDialogController::Bind(engine::Binder& binder) {
    AlertDialogController::Bind(binder);
    binder.Ref("characeterImage", mCharaceterImage);
    binder.Ref("infoPanel", mInfoPanel);
    binder.Ref("statusValuesPanel", mStatusValuesPanel);
    binder.Ref("characterName", mCharacterName);
    binder.Ref("theTitle", mTheTitle);
    binder.Ref("equipListButton", mEquipListButton);
    binder.Ref("trophyButton", mTrophyButton);
    binder.Ref("closeButton", mCloseButton);
    binder.RefList("statusLabelList", mStatusLabelList);
    binder.RefList("statusValueList", mStatusValueList);
    binder.RefList("resistLabelList", mResistLabelList);
    binder.RefList("resistValueList", mResistValueList);
    binder.RefList("otherLabelList", mOtherLabelList);
    binder.RefList("otherValueList", mOtherValueList);
}

// Joins the three label lists as status, resist, other. With the sizes the template calls for,
// rows 0 to 5 are status, 6 to 12 resist and 13 to 21 other.
std::vector<engine::Text*> StatusDialogController::LabelTexts() const {
    std::vector<engine::Text*> all = mStatusLabelList;
    all.insert(all.end(), mResistLabelList.begin(), mResistLabelList.end());
    all.insert(all.end(), mOtherLabelList.begin(), mOtherLabelList.end());
    return all;
}

// Must join its lists in the same order as LabelTexts, or values would appear beside the wrong
// labels.
std::vector<engine::Text*> StatusDialogController::ValueTexts() const {
    std::vector<engine::Text*> all = mStatusValueList;
    all.insert(all.end(), mResistValueList.begin(), mResistValueList.end());
    all.insert(all.end(), mOtherValueList.begin(), mOtherValueList.end());
    return all;
}

// Returns one text per entry of LABEL_TEXT_IDS, in that order. Start indexes the result without a
// size check, so it must not be shorter than that array. Row 6, for example, pairs label id 5021
// with PoisonRes, and row 13 pairs 5061 with AtkSpeed.
std::vector<std::string> StatusDialogController::StatusValues(const Status& status) {
    const StatusShowAdapter s(status);
    return {s.Hp(),
            s.Mp(),
            s.Str(),
            s.Vit(),
            s.Hit(),
            s.Avoid(),
            s.PoisonRes(),
            s.ParalysisRes(),
            s.BlindRes(),
            s.SilentRes(),
            s.PanicRes(),
            s.SlowRes(),
            s.UndeadRes(),
            s.AtkSpeed(),
            s.AtkNum(),
            s.CriticalRate(),
            s.CriticalDamageRate(),
            s.FixDamage(),
            s.AutoHealHpValue(),
            s.AutoHealHpInterval(),
            s.AutoHealMpValue(),
            s.AutoHealMpInterval()};
}

void StatusDialogController::Start() {
    SetTitle(TextManager::Get(TextManager::KEY::LABEL_STATUS));
    const GameTransactionData& game = MyDatabase::Instance().GetGameTransactionTable()->GetData();
    mCharacterName->SetText(engine::RichText::Literal(game.name));
    mTheTitle->SetText(TextManager::Get(TextManager::KEY::LABEL_NOW_LEVEL) + std::to_string(game.level));

    // The animation's starting state is set before the task starts: picture transparent at x 0,
    // panel at PANEL_START_X. Only alpha and x change; the colour and the y of the template are
    // kept.
    engine::Color color = mCharaceterImage->GetColor();
    color.a = 0.0f;
    mCharaceterImage->SetColor(color);
    engine::RectTransform& image = mCharaceterImage->GetGameObject().Rect();
    image.SetAnchoredPosition({0.0f, image.GetAnchoredPosition().y});
    engine::RectTransform& panel = mStatusValuesPanel->Rect();
    panel.SetAnchoredPosition({PANEL_START_X, panel.GetAnchoredPosition().y});

    const std::vector<engine::Text*> labels = LabelTexts();
    const std::vector<engine::Text*> values = ValueTexts();
    const std::vector<std::string> shown = StatusValues(CharaStatusHolder::GetStatus());
    for (std::size_t i = 0; i < LABEL_TEXT_IDS.size(); ++i) {
        // The checks let a template with fewer texts than rows show just the rows it has.
        if (i < labels.size()) labels[i]->SetText(BaseData::GetText(LABEL_TEXT_IDS[i]));
        if (i < values.size()) values[i]->SetText(shown[i]);
    }

    UiUtil::SetButton(*mEquipListButton, TextManager::Get(TextManager::KEY::LABEL_EQUIP_LIST),
                      [this] { OnClickEquipListButton(); });
    UiUtil::SetButton(*mTrophyButton, TextManager::Get(TextManager::KEY::LABEL_HISTORY),
                      [this] { OnClickTrophyButton(); });
    UiUtil::SetButton(*mCloseButton, TextManager::Get(TextManager::KEY::LABEL_CLOSE),
                      [this] { OnClickCloseButton(); });
    StartTask(FadeInImage());
}

// Raises the picture's alpha from 0 to 1 over FADE_SECONDS, one step a frame, and starts both
// slides only when the picture is fully opaque.
engine::Task StatusDialogController::FadeInImage() {
    float t = 0.0f;
    while (true) {
        // Capped at 1, since a frame rarely lands exactly on the end: 0.15 s gives 0.5, and 0.35 s
        // gives 1 and ends the loop.
        const float alpha = std::min(t / FADE_SECONDS, 1.0f);
        engine::Color color = mCharaceterImage->GetColor();
        color.a = alpha;
        mCharaceterImage->SetColor(color);
        if (alpha >= 1.0f) break;
        co_await engine::NextFrame();
        t += engine::Time::DeltaTime();
    }
    // Started as separate tasks and not awaited, so picture and panel move together. The picture
    // goes from 0 to IMAGE_END_X, the panel from where Start put it to 0.
    StartTask(Slide(mCharaceterImage->GetGameObject(), 0.0f, IMAGE_END_X));
    StartTask(Slide(*mStatusValuesPanel, mStatusValuesPanel->Rect().GetAnchoredPosition().x, 0.0f));
}

// Moves the target along x in a straight line over SLIDE_SECONDS. The coroutine keeps a reference,
// so the target must outlive the task.
engine::Task StatusDialogController::Slide(engine::GameObject& target, float from, float to) {
    float t = 0.0f;
    while (true) {
        const float rate = std::min(t / SLIDE_SECONDS, 1.0f);
        engine::RectTransform& rect = target.Rect();
        // After 0.05 s the rate is 0.25, which puts the panel at -480 + 480 * 0.25 = -360. The
        // last step uses the end value itself, free of rounding, and y is read afresh each frame
        // and left alone.
        rect.SetAnchoredPosition(
            {rate >= 1.0f ? to : from + (to - from) * rate, rect.GetAnchoredPosition().y});
        if (rate >= 1.0f) co_return;
        co_await engine::NextFrame();
        t += engine::Time::DeltaTime();
    }
}

std::string StatusDialogController::PlayHistoryMessage(const GameTransactionData& game,
                                                       int64_t latestPlayTime, bool isExclusion) {
    int64_t stored = 0;
    const std::string& text = game.totalPlayTime;
    // from_chars reports failure without throwing. Empty, non-numeric or out-of-range text counts
    // as 0 stored seconds; digits followed by other characters still give the leading number.
    const auto parsed = std::from_chars(text.data(), text.data() + text.size(), stored);
    if (parsed.ec != std::errc()) stored = 0;
    const int64_t seconds = stored + latestPlayTime;
    // Whole hours, then the minutes left over; odd seconds are dropped. A stored 7000 plus 530
    // makes 7530 seconds: 2 hours and 125 - 120 = 5 minutes.
    const int64_t hours = seconds / 3600;
    const int64_t minutes = seconds / 60 - hours * 60;
    int flagCount = 0;
    int onCount = 0;
    // Every entry counts towards the total but only the value 1 counts as on: flags 1, 0, 1, 1
    // give 3 of 4, or 75 percent.
    for (const int flag : StringUtil::ParseNumsArrayStringToIntList(game.veltraceFlgs)) {
        ++flagCount;
        if (flag == 1) ++onCount;
    }
    // No partner flags at all reads as 0 %, not as a division of nothing by nothing.
    const float percent =
        flagCount == 0 ? 0.0f : static_cast<float>(onCount) / static_cast<float>(flagCount) * 100.0f;
    const std::string format =
        TextManager::Get(isExclusion ? TextManager::KEY::LABEL_PLAY_HISTORY_FORMAT_EXCLUSION
                                     : TextManager::KEY::LABEL_PLAY_HISTORY_FORMAT_NORMAL);
    // Both formats receive the same eight values in this order, so a change to the arguments has
    // to suit both texts.
    return StringFormat(format, hours, minutes, game.totalLoginDate, game.reincarnationNum, game.maxLevel,
                        onCount, flagCount, percent);
}

void StatusDialogController::OnClickEquipListButton() {
    AudioManager::PlaySound(Define::SOUND_BUTTON);
    EquipListDialogBuilder builder;
    builder.SetTitle(TextManager::Get(TextManager::KEY::LABEL_EQUIP_LIST));
    // A new adapter for each press. The dialog shares ownership of it, so it lives on after the
    // local builder is gone.
    builder.SetDataAdapter(std::make_shared<NowEquipItemDataAdapter>());
    builder.Show(*GetBase());
}

void StatusDialogController::OnClickTrophyButton() {
    AudioManager::PlaySound(Define::SOUND_BUTTON);
    const TimeManager* clock = TimeManager::Instance();
    SimpleDialogBuilder builder;
    builder.SetTitle(TextManager::Get(TextManager::KEY::LABEL_PLAY_HISTORY));
    // The message is built at the press, so the play time is that of the moment of opening.
    // Without a clock only the stored time counts.
    builder.SetMessage(PlayHistoryMessage(MyDatabase::Instance().GetGameTransactionTable()->GetData(),
                                          clock != nullptr ? clock->GetLatestPlayTime() : 0,
                                          DebugDisplay::IsExclusion()));
    builder.SetPositiveButton(TextManager::Get(TextManager::KEY::LABEL_OK), nullptr);
    builder.SetSingleButton(true);
    builder.Show(*GetBase());
}

void StatusDialogController::OnClickCloseButton() {
    AudioManager::PlaySound(Define::SOUND_CANCEL);
    Dismiss();
}
