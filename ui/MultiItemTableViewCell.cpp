/*
 * Draws one recycled item row from a MultiItemTableData. UpdateContent compares the row with the
 * rank, class, icon and kind that the cell remembers from earlier rows, and sets pictures only
 * where they differ. A place without an item resets most of that memory, so the next real row is
 * drawn afresh. The click action is stored with each row and run later by OnClickInvoke. Bind has
 * to come first, because the widget pointers are null until then.
 */
#include "ui/MultiItemTableViewCell.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameError.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Serialization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/ResourceManager.h"
#include "foundation/StringUtil.h"
#include "ui/UiWidgetWrites.h"

ENGINE_REGISTER_COMPONENT(MultiItemTableViewCell);

using UiWidgetWrites::SetShown;
using UiWidgetWrites::SetText;

void MultiItemTableViewCell::Bind(engine::Binder& binder) {
    TableViewCell::Bind(binder);
    binder.Ref("highlight", mHighlight);
    binder.Ref("itemIcon", mItemIcon);
    binder.Ref("rareIcon", mRareIcon);
    binder.Ref("rareText", mRareText);
    binder.Ref("clsIcon", mClsIcon);
    binder.Ref("clsText", mClsText);
    binder.Ref("haveNumText", mHaveNumText);
    binder.Ref("name", mName);
    binder.Ref("infoIcon1", mInfoIcon1);
    binder.Ref("infoIcon2", mInfoIcon2);
    binder.Ref("infoIcon3", mInfoIcon3);
    binder.Ref("infoIcon4", mInfoIcon4);
    binder.Ref("infoText1", mInfoText1);
    binder.Ref("infoText2", mInfoText2);
    binder.Ref("infoText3", mInfoText3);
    binder.Ref("infoText4", mInfoText4);
    binder.Ref("lockIcon", mLockIcon);
}

// COIN_SHOP rows share the pictures of OTHER_ITEM. NOTHING leaves the switch and reaches the
// throw, as would a value outside the enum.
std::shared_ptr<const engine::Sprite> MultiItemTableViewCell::GetIcon(Kind kind, int iconId) {
    switch (kind) {
    case Kind::EQUIP:
        return ResourceManager::GetEquipItemIcon(iconId);
    case Kind::SKILL_CHIP:
        return ResourceManager::GetSkillChipIcon(iconId);
    case Kind::ITEM_CHIP:
        return ResourceManager::GetItemChipIcon(iconId);
    case Kind::MEMBER:
        return ResourceManager::GetMemberIcon(iconId);
    case Kind::OTHER_ITEM:
    case Kind::COIN_SHOP:
        return ResourceManager::GetOtherItemIcon(iconId);
    case Kind::TALENT:
        return ResourceManager::GetTalentIcon(iconId);
    case Kind::NOTHING:
        break;
    }
    throw engine::GameError("an item row of kind " + std::to_string(static_cast<int>(kind)) + " has no icon");
}

// Anything other than 1 or 2 gives "UR", 0 included. UpdateContent hides the badge at rank 0 and
// does not ask for its text.
const char* MultiItemTableViewCell::RareText(int rareRank) {
    if (rareRank == 1) return "R";
    if (rareRank == 2) return "SR";
    return "UR";
}

// The division is in float because an integer one would drop the fraction before ceil sees it: 3
// gives 1, 4 gives 1.33 and so 2, 7 gives 3.
int MultiItemTableViewCell::ClassText(int clsNum) {
    return static_cast<int>(std::ceil(static_cast<float>(clsNum) / 3.0f));
}

bool MultiItemTableViewCell::IsItemIconShown() const {
    return mItemIcon != nullptr && mItemIcon->GetGameObject().IsActiveSelf();
}

// Clears the remembered rank and class along with the widgets. If a rank 2 item is followed by an
// empty place and then by another rank 2 item, the -1 stored here makes the second one differ and
// show its badge again. The icon's key is left alone, since the icon widget still holds that
// picture and only needs to be shown.
void MultiItemTableViewCell::HideBadges() {
    SetShown(mRareIcon, false);
    SetShown(mClsIcon, false);
    SetShown(mHaveNumText, false);
    mRareRank = -1;
    mClsNum = -1;
    mClsKind = Kind::NOTHING;
}

// A row with mItemId of 0 or less is an empty place: it loses icon, badges and count but still
// gets its name, lock mark and click action.
void MultiItemTableViewCell::UpdateContent(const MultiItemTableData& row) {
    SetShown(mHighlight, row.mHighlight);
    if (row.mItemId > 0) {
        SetShown(mItemIcon, true);
        // Equipment 101 and the fire material 101 are different pictures: the kind is part of the key.
        if (row.mIconId != mIconId || row.mKind != mIconKind) {
            mIconId = row.mIconId;
            mIconKind = row.mKind;
            mItemIcon->SetSprite(GetIcon(row.mKind, row.mIconId));
            ++mPictureLoads;
        }
        // Rank 0 is remembered too, so a run of rows without rarity hides the badge once.
        if (mRareIcon != nullptr && row.mRareRank != mRareRank) {
            mRareRank = row.mRareRank;
            if (row.mRareRank == 0) {
                SetShown(mRareIcon, false);
            } else {
                SetShown(mRareIcon, true);
                mRareIcon->SetSprite(ResourceManager::GetRareRankIcon(row.mRareRank));
                ++mPictureLoads;
                SetText(mRareText, RareText(row.mRareRank));
            }
        }
        // The kind is compared as well because only equipment shows a class: a chip of class 3
        // followed by equipment of class 3 has the same number but needs the badge switched on.
        if (mClsIcon != nullptr && (row.mClsNum != mClsNum || row.mKind != mClsKind)) {
            mClsNum = row.mClsNum;
            mClsKind = row.mKind;
            const bool equip = row.mKind == Kind::EQUIP;
            SetShown(mClsIcon, equip);
            if (equip) SetText(mClsText, std::to_string(ClassText(row.mClsNum)));
        }
        if (mHaveNumText != nullptr) {
            SetShown(mHaveNumText, !row.mIsOffer);
            if (!row.mIsOffer) SetText(mHaveNumText, StringUtil::RoundNum(4, row.mHaveNum));
        }
    } else {
        SetShown(mItemIcon, false);
        HideBadges();
    }
    SetText(mName, row.mItemName);
    SetShown(mLockIcon, row.mIsLock);
    mClickEvent = row.mClickEvent;

    // Templates without an info area end here, so whatever all rows need, the click action
    // included, is set above.
    if (mInfoIcon1 == nullptr) return;
    const int kind = static_cast<int>(row.mKind);
    // The icons depend on both kind and offer state, so a change of either redraws them and lays
    // out the first info text again.
    if (kind != mKind || row.mIsOffer != mOfferShown) {
        mKind = kind;
        mOfferShown = row.mIsOffer;
        // An offer has nothing of its own yet for the icons to stand for.
        auto first = row.mIsOffer ? nullptr : ResourceManager::GetMultiItemTableInfoIcon(kind, 0);
        // A kind without a picture in a slot leaves the slot empty rather than a blank plate.
        SetShown(mInfoIcon1, first != nullptr);
        mInfoIcon1->SetSprite(std::move(first));
        // Skill chips use the first slot only, so the second is hidden for them as for an offer.
        if (!row.mIsOffer && row.mKind != Kind::SKILL_CHIP && mInfoIcon2 != nullptr) {
            auto second = ResourceManager::GetMultiItemTableInfoIcon(kind, 1);
            SetShown(mInfoIcon2, second != nullptr);
            mInfoIcon2->SetSprite(std::move(second));
        } else {
            SetShown(mInfoIcon2, false);
        }
        mPictureLoads += 2;
        SpanFirstInfoText(row.mIsOffer);
    }
    SetText(mInfoText1, row.mInfo1);
    SetText(mInfoText2, row.mInfo2);
    SetText(mInfoText3, row.mInfo3);
    SetText(mInfoText4, row.mInfo4);
    // Comes after the icon block, which may just have shown icons for this same row.
    if (row.mItemId <= 0) {
        // An empty place (a picker's slot with nothing chosen) stands for no kind: its icons would
        // float over nothing. Forgetting the kind brings them back with the next row of it.
        SetShown(mInfoIcon1, false);
        SetShown(mInfoIcon2, false);
        mKind = -1;
    }
}

void MultiItemTableViewCell::SpanFirstInfoText(bool wholeLine) {
    if (mInfoText1 == nullptr) return;
    // The first info text is anchored at the row's left edge, so its width is its size delta; on
    // the whole line it starts where the hidden first icon stood.
    engine::RectTransform& rect = mInfoText1->Rect();
    // A negative width means the template's layout has not been read yet. It is read once, before
    // the first write below; reading it later could take the widened values for the template's
    // own, and the text would not return to its place.
    if (mInfoText1Width < 0.0f) {
        mInfoText1Width = rect.GetSizeDelta().x;
        mInfoText1X = rect.GetAnchoredPosition().x;
    }
    const float x = wholeLine ? mInfoIcon1->Rect().GetAnchoredPosition().x : mInfoText1X;
    // For example, in a row 600 wide with the first icon at x 150, the whole line gives 600 - 150
    // - 24 = 426.
    const float width = wholeLine ? Rect().GetWidth() - x - INFO_LINE_END : mInfoText1Width;
    rect.SetAnchoredPosition({x, rect.GetAnchoredPosition().y});
    // The text does not get narrower than in the template, even if the row leaves less room than
    // that.
    rect.SetSizeDelta({std::max(width, mInfoText1Width), rect.GetSizeDelta().y});
}

void MultiItemTableViewCell::OnClickInvoke() {
    // Calling an empty std::function throws, so a row without an action is skipped.
    if (mClickEvent) mClickEvent();
}
