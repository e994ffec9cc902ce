/*
 * Forwards equipment, skill chip, party and talent changes to sSink, one call for one call. While
 * sSink is null a change is dropped, not queued, so a sink set later does not hear of it.
 */
#include "model/ItemStatusNotice.h"

void ItemStatusNotice::ChangeEquipItem(const EquipItemTransactionData& data)
{
    if (sSink != nullptr) {
        sSink->ChangeEquipItem(data);
    }
}

void ItemStatusNotice::ChangeSkillChip(const SkillChipTransactionData& data)
{
    if (sSink != nullptr) {
        sSink->ChangeSkillChip(data);
    }
}

void ItemStatusNotice::ChangePartyMember(const MemberTransactionData& data)
{
    if (sSink != nullptr) {
        sSink->ChangePartyMember(data);
    }
}

void ItemStatusNotice::ChangeTalent(const PassiveSkillTransactionData& data)
{
    if (sSink != nullptr) {
        sSink->ChangeTalent(data);
    }
}

// Names the equipment by its kind, where chips and party members are named by slotId.
void ItemStatusNotice::TakeOffEquipItem(int kind)
{
    if (sSink != nullptr) {
        sSink->TakeOffEquipItem(kind);
    }
}

void ItemStatusNotice::TakeOffSkillChip(int slotId)
{
    if (sSink != nullptr) {
        sSink->TakeOffSkillChip(slotId);
    }
}

void ItemStatusNotice::TakeOffPartyMember(int slotId)
{
    if (sSink != nullptr) {
        sSink->TakeOffPartyMember(slotId);
    }
}
