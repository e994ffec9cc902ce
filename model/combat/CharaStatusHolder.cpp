/*
 * Keeps one player character for the whole process and spares it a recomposition on every change.
 * Level, equipment, chip, party and talent changes go straight to the CharaStatus and only raise
 * mIsChange; Reset later composes the status once, hands it to the listeners and lowers the flags.
 * The static entry points and the overridden notice methods work on the same instance, so both
 * feed the flag that Reset reads. Init and GetStatus compose at once, without waiting for a Reset.
 */
#include "model/combat/CharaStatusHolder.h"

#include "foundation/Define.h"
#include "foundation/Log.h"
#include "model/combat/CharaStatus.h"
#include "model/combat/CharaStatusHolderListener.h"

#include <algorithm>
#include <string_view>

namespace {

void Trace(std::string_view operation) {
    if (Log::isDebug()) {
        Log::I(std::string("CharaStatusHolder#") + std::string(operation));
    }
}

} // namespace

CharaStatusHolder::CharaStatusHolder() = default;
CharaStatusHolder::~CharaStatusHolder() = default;

CharaStatusHolder& CharaStatusHolder::Instance() {
    static CharaStatusHolder sInstance;
    return sInstance;
}

void CharaStatusHolder::Notify(const Status& status) {
    mListenerList.ForEach(
        [&](CharaStatusHolderListener& listener) { listener.OnChangedCharaStatus(status); });
}

// Listeners are told here without a prior change, so they start from the freshly initialised
// status. Pending changes need no further Reset afterwards, hence the lowered mIsChange.
void CharaStatusHolder::Init() {
    Trace("Init");
    CharaStatusHolder& self = Instance();
    CharaStatus& chara = GetActor();
    chara.Init();
    self.Notify(chara.SetStatus(false).GetStatus());
    self.mIsChange = false;
}

void CharaStatusHolder::AddEventListener(CharaStatusHolderListener* listener) {
    Trace("AddEventListener");
    Instance().mListenerList.Add(listener);
}

void CharaStatusHolder::RemoveEventListener(CharaStatusHolderListener* listener) {
    Trace("RemoveEventListener");
    Instance().mListenerList.Remove(listener);
}

void CharaStatusHolder::ClearEventListener() {
    Trace("ClearEventListener");
    Instance().mListenerList.Clear();
}

// Composes but leaves mIsChange alone, so a pending change still reaches the listeners at the next
// Reset.
Status CharaStatusHolder::GetStatus() {
    Trace("GetStatus");
    return GetActor().SetStatus(false).GetStatus();
}

// Hands out the character as last composed; a caller that needs pending changes included must
// compose first, as GetStatus does.
CharaStatus& CharaStatusHolder::GetActor() {
    Trace("GetActor");
    CharaStatusHolder& self = Instance();
    if (!self.mCharaStatus) {
        self.mCharaStatus = std::make_unique<CharaStatus>();
    }
    return *self.mCharaStatus;
}

void CharaStatusHolder::ChangeLevel(int charaLevel) {
    Trace("ChangeLevel");
    GetActor().ChangeLevel(charaLevel);
    // Both flags are needed: mIsChange lets Reset run at all, and mIsLevelUp makes it pass true to
    // SetStatus, which fills HP and MP.
    Instance().mIsChange = true;
    Instance().mIsLevelUp = true;
}

ItemStatusNoticeSink& CharaStatusHolder::NoticeSink() { return Instance(); }

void CharaStatusHolder::ChangeEquipItem(const EquipItemTransactionData& data) {
    Trace("ChangeEquipItem");
    GetActor().ChangeEquipItem(data);
    mIsChange = true;
}

void CharaStatusHolder::ChangeSkillChip(const SkillChipTransactionData& data) {
    Trace("ChangeSkillChip");
    GetActor().ChangeSkillChip(data);
    mIsChange = true;
}

void CharaStatusHolder::ChangePartyMember(const MemberTransactionData& data) {
    Trace("ChangePartyMember");
    GetActor().ChangePartyMember(data);
    mIsChange = true;
}

void CharaStatusHolder::ChangeTalent(const PassiveSkillTransactionData& data) {
    Trace("ChangeTalent");
    GetActor().ChangeTalent(data);
    mIsChange = true;
}

void CharaStatusHolder::TakeOffEquipItem(int kind) {
    Trace("TakeOffEquipItem");
    GetActor().TakeOffEquipItem(kind);
    mIsChange = true;
}

void CharaStatusHolder::TakeOffSkillChip(int slotId) {
    Trace("TakeOffSkillChip");
    GetActor().TakeOffSkillChip(slotId);
    mIsChange = true;
}

void CharaStatusHolder::TakeOffPartyMember(int slotId) {
    Trace("TakeOffPartyMember");
    GetActor().TakeOffPartyMember(slotId);
    mIsChange = true;
}

void CharaStatusHolder::Reset() {
    Trace("Reset");
    CharaStatusHolder& self = Instance();
    if (!self.mIsChange) {
        return;
    }
    CharaStatus& chara = GetActor();
    chara.Reset();
    // Recomputed once even without listeners: the battle's level-up relies on the refill.
    const Status status = chara.SetStatus(self.mIsLevelUp).GetStatus();
    // The flags fall after the listeners have run, so IsChange still answers true inside their
    // callbacks.
    self.Notify(status);
    self.mIsChange = false;
    self.mIsLevelUp = false;
}

bool CharaStatusHolder::IsChange() { return Instance().mIsChange; }
