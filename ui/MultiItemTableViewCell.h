#pragma once

#include <functional>
#include <memory>

#include "ui/MultiItemTableData.h"
#include "ui/TableViewCell.h"

namespace engine {
class Image;
class Sprite;
class Text;
} // namespace engine

// An item row: icon, rarity badge, class badge, owned count, name, lock mark and, in templates
// with an info area, two info icons and four info texts. Every widget is written only when its
// value changes; a row without a thing hides the badges and the count and forgets them, so a
// recycled cell never shows the previous row's badges. A row on offer hides the count and the info
// icons and lets the first info text have the whole info line.
// Template references: highlight, itemIcon, rareIcon (optional), rareText, clsIcon (optional),
// clsText, haveNumText (optional), name, infoIcon1 (optional: none means no info area),
// infoIcon2, infoIcon3, infoIcon4, infoText1 to infoText4, lockIcon.
class MultiItemTableViewCell : public TableViewCell<MultiItemTableData> {
public:
    using Kind = MultiItemKind;

    void Bind(engine::Binder& binder) override;
    void UpdateContent(const MultiItemTableData& row) override;
    void OnClickInvoke() override;

    // The icon picture of a row of `kind`; throws GameError for a kind that has none.
    static std::shared_ptr<const engine::Sprite> GetIcon(Kind kind, int iconId);
    // The rarity badge's text: "R", "SR", "UR" for 3 and above.
    static const char* RareText(int rareRank);
    // An equipment's class as shown: cls / 3 rounded up.
    static int ClassText(int clsNum);

    bool IsItemIconShown() const;

    // How many times a picture was set (icons and badges), to check that unchanged rows cost nothing.
    int GetPictureLoads() const { return mPictureLoads; }

    // The right margin of the info line, that of the last info text.
    static constexpr float INFO_LINE_END = 24.0f;

private:
    void HideBadges();
    void SpanFirstInfoText(bool wholeLine);

    engine::Image* mHighlight = nullptr;
    engine::Image* mItemIcon = nullptr;
    engine::Image* mRareIcon = nullptr;
    engine::Text* mRareText = nullptr;
    engine::Image* mClsIcon = nullptr;
    engine::Text* mClsText = nullptr;
    engine::Text* mHaveNumText = nullptr;
    engine::Text* mName = nullptr;
    engine::Image* mInfoIcon1 = nullptr;
    engine::Image* mInfoIcon2 = nullptr;
    engine::Image* mInfoIcon3 = nullptr;
    engine::Image* mInfoIcon4 = nullptr;
    engine::Text* mInfoText1 = nullptr;
    engine::Text* mInfoText2 = nullptr;
    engine::Text* mInfoText3 = nullptr;
    engine::Text* mInfoText4 = nullptr;
    engine::Image* mLockIcon = nullptr;

    int mRareRank = -1;
    int mClsNum = -1;
    Kind mClsKind = Kind::NOTHING;
    int mIconId = -1;
    Kind mIconKind = Kind::NOTHING;
    int mKind = -1;
    bool mOfferShown = false;
    float mInfoText1Width = -1.0f;
    float mInfoText1X = 0.0f;
    int mPictureLoads = 0;
    std::function<void()> mClickEvent;
};
