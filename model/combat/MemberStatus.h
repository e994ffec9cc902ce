#pragma once

#include "data/tables/player/MemberTransactionData.h"
#include "model/combat/StatusManager.h"

// A supporting party member: it only attacks, is never targeted and has no HP.
class MemberStatus : public StatusManager {
public:
    // A row without its master record throws engine::GameError.
    explicit MemberStatus(const MemberTransactionData& row);

    // Borrows the player's current hit and critical values and draws a fresh fixed damage of 1 to 10.
    BattleAction GetAtkAction() override;
    std::shared_ptr<const engine::Sprite> GetCharaImage() override;

    int GetStr() const { return mStr; }
    const MemberTransactionData& GetData() const { return mData; }

private:
    MemberTransactionData mData;
    int mStr = 0;
};
