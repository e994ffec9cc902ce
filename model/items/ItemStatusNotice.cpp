#include "model/items/ItemStatusNotice.h"

#include "model/combat/CharaStatusHolder.h"

void ItemStatusNotice::ChangeEquipItem(const EquipItemTransactionData& data) {
    if (sSink != nullptr) {
        sSink->ChangeEquipItem(data);
        return;
    }
    CharaStatusHolder::ChangeEquipItem(data);
}

void ItemStatusNotice::ChangeSkillChip(const SkillChipTransactionData& data) {
    if (sSink != nullptr) {
        sSink->ChangeSkillChip(data);
        return;
    }
    CharaStatusHolder::ChangeSkillChip(data);
}

void ItemStatusNotice::ChangePartyMember(const MemberTransactionData& data) {
    if (sSink != nullptr) {
        sSink->ChangePartyMember(data);
        return;
    }
    CharaStatusHolder::ChangePartyMember(data);
}

void ItemStatusNotice::ChangeTalent(const PassiveSkillTransactionData& data) {
    if (sSink != nullptr) {
        sSink->ChangeTalent(data);
        return;
    }
    CharaStatusHolder::ChangeTalent(data);
}

void ItemStatusNotice::TakeOffEquipItem(int kind) {
    if (sSink != nullptr) {
        sSink->TakeOffEquipItem(kind);
        return;
    }
    CharaStatusHolder::TakeOffEquipItem(kind);
}

void ItemStatusNotice::TakeOffSkillChip(int slotId) {
    if (sSink != nullptr) {
        sSink->TakeOffSkillChip(slotId);
        return;
    }
    CharaStatusHolder::TakeOffSkillChip(slotId);
}

void ItemStatusNotice::TakeOffPartyMember(int slotId) {
    if (sSink != nullptr) {
        sSink->TakeOffPartyMember(slotId);
        return;
    }
    CharaStatusHolder::TakeOffPartyMember(slotId);
}
