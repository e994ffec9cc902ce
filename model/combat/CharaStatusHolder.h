#pragma once

#include "data/Status.h"

#include <memory>
#include <vector>

class CharaStatus;
class CharaStatusHolderListener;
class EquipItemTransactionData;
class MemberTransactionData;
class PassiveSkillTransactionData;
class SkillChipTransactionData;

// The process-wide holder of the player's CharaStatus. Changes are collected and recomputed once
// at the next Reset.
class CharaStatusHolder {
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
    static void ChangeEquipItem(const EquipItemTransactionData& data);
    static void ChangeSkillChip(const SkillChipTransactionData& data);
    static void ChangePartyMember(const MemberTransactionData& data);
    static void ChangeTalent(const PassiveSkillTransactionData& data);
    static void TakeOffEquipItem(int kind);
    static void TakeOffSkillChip(int slotId);
    static void TakeOffPartyMember(int slotId);
    // Only after a change: recomputes once (refilling HP and MP after a level change) and tells
    // every listener.
    static void Reset();

    static bool IsChange();

private:
    CharaStatusHolder();
    ~CharaStatusHolder();
    static CharaStatusHolder& Instance();
    void Notify(const Status& status);

    std::unique_ptr<CharaStatus> mCharaStatus;
    std::vector<CharaStatusHolderListener*> mListenerList;
    bool mIsChange = false;
    bool mIsLevelUp = false;
};
