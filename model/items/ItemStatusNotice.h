#pragma once

#include "data/tables/player/EquipItemTransactionData.h"
#include "data/tables/player/MemberTransactionData.h"
#include "data/tables/player/PassiveSkillTransactionData.h"
#include "data/tables/player/SkillChipTransactionData.h"

// What the item adapters tell the character status when a worn, slotted or party thing or a
// talent changes. The notices go to CharaStatusHolder unless a sink is installed in its place
// (tools and tests that watch the notices themselves).
class ItemStatusNoticeSink {
public:
    virtual ~ItemStatusNoticeSink() = default;
    virtual void ChangeEquipItem(const EquipItemTransactionData& data) = 0;
    virtual void ChangeSkillChip(const SkillChipTransactionData& data) = 0;
    virtual void ChangePartyMember(const MemberTransactionData& data) = 0;
    virtual void ChangeTalent(const PassiveSkillTransactionData& data) = 0;
    virtual void TakeOffEquipItem(int kind) = 0;
    virtual void TakeOffSkillChip(int slotId) = 0;
    virtual void TakeOffPartyMember(int slotId) = 0;
};

class ItemStatusNotice {
public:
    // Not owned; nullptr sends the notices to CharaStatusHolder again.
    static void SetSink(ItemStatusNoticeSink* sink) { sSink = sink; }
    static ItemStatusNoticeSink* GetSink() { return sSink; }

    // Where the item adapters send their notices: the installed sink, else CharaStatusHolder.
    static ItemStatusNoticeSink& Sink();

private:
    static inline ItemStatusNoticeSink* sSink = nullptr;
};
