#pragma once

#include "model/items/ItemStatusNotice.h"

#include "data/Status.h"
#include "foundation/WeakListener.h"

#include <memory>
#include <vector>

#include "model/combat/CharaStatusHolderListener.h"

class CharaStatus;

// The process-wide holder of the player's CharaStatus. Changes are collected and recomputed once
// at the next Reset.
class CharaStatusHolder final : public ItemStatusNoticeSink {
public:
    static void Init();
    static void AddEventListener(CharaStatusHolderListener* listener);
    static void RemoveEventListener(CharaStatusHolderListener* listener);
    static void ClearEventListener();
    // Recomposes the character's status, then returns a copy of it.
    static Status GetStatus();
    // The character itself; made on first use, so it exists (bare, level 0) before the first Init.
    static CharaStatus& GetActor();
    static void ChangeLevel(int charaLevel);
    // The worn, slotted and party things and the talents change through the holder itself: it is
    // the item adapters' notice sink unless another is installed (ItemStatusNotice).
    static ItemStatusNoticeSink& NoticeSink();
    void ChangeEquipItem(const EquipItemTransactionData& data) override;
    void ChangeSkillChip(const SkillChipTransactionData& data) override;
    void ChangePartyMember(const MemberTransactionData& data) override;
    void ChangeTalent(const PassiveSkillTransactionData& data) override;
    void TakeOffEquipItem(int kind) override;
    void TakeOffSkillChip(int slotId) override;
    void TakeOffPartyMember(int slotId) override;
    // Only after a change: recomputes once (refilling HP and MP after a level change) and tells
    // every listener.
    static void Reset();

    static bool IsChange();

private:
    CharaStatusHolder();
    ~CharaStatusHolder() override;
    static CharaStatusHolder& Instance();
    void Notify(const Status& status);

    std::unique_ptr<CharaStatus> mCharaStatus;
    WeakListenerList<CharaStatusHolderListener> mListenerList;
    bool mIsChange = false;
    bool mIsLevelUp = false;
};
