#pragma once

#include "data/Status.h"
#include "data/tables/player/EquipItemTransactionData.h"
#include "data/tables/player/MemberTransactionData.h"
#include "data/tables/player/PassiveSkillTransactionData.h"
#include "data/tables/player/SkillChipTransactionData.h"
#include "model/combat/BuffStatus.h"
#include "model/combat/StatusManager.h"

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The player character as a fighter: one entry per worn piece, chip slot, party slot and talent,
// composed with the level into the base status and the permanent payload.
class CharaStatus : public StatusManager {
public:
    static constexpr int EQUIP_KIND_NUM = 6;
    static constexpr int SKILL_CHIP_SLOT_NUM = 3;
    static constexpr int MEMBER_SLOT_NUM = 3;

    struct StructEquipItem {
        EquipItemTransactionData equipItemData;
        Status status;
        BuffStatus buffStatus;
    };
    struct StructSkillChip {
        SkillChipTransactionData skillChipData;
        BuffStatus buffStatus;
    };
    struct StructMember {
        MemberTransactionData memberData;
        BuffStatus buffStatus;
    };
    struct StructPassiveSkill {
        PassiveSkillTransactionData passiveSkillData;
        BuffStatus buffStatus;
    };

    CharaStatus() = default;

    // Rebuilds every slot from the player tables and recomposes the base.
    void Init();

    // A slot or kind out of range, or a row without its master record, throws engine::GameError.
    void ChangeEquipItem(const EquipItemTransactionData& itemData);
    void ChangeSkillChip(const SkillChipTransactionData& skillChipData);
    void ChangePartyMember(const MemberTransactionData& memberData);
    void ChangeTalent(const PassiveSkillTransactionData& passiveSkillData);
    void TakeOffEquipItem(int kind);
    void TakeOffSkillChip(int slotId);
    void TakeOffPartyMember(int slotId);
    void ChangeLevel(int charaLevel) { mCharaLevel = charaLevel; }
    int GetCharaLevel() const { return mCharaLevel; }

    // Recomposes the base status and payload; the real status waits for the next SetStatus.
    void Reset();
    static Status GetBaseStatus(int charaLevel);

    // The option lists of a worn item, in the order fixed option, own options, material, nicknames,
    // each joined with "." and closed by "0": {ids, values}.
    static std::pair<std::string, std::string> GetEquipOptionLists(const EquipItemTransactionData& itemData);

    BattleAction GetAtkAction() override;
    std::shared_ptr<const engine::Sprite> GetCharaImage() override;

    const std::optional<StructEquipItem>& GetStructEquipItem(int kind) const;

private:
    std::array<std::optional<StructEquipItem>, EQUIP_KIND_NUM> mStructEquipItems;
    std::array<std::optional<StructSkillChip>, SKILL_CHIP_SLOT_NUM> mStructSkillChip;
    std::array<std::optional<StructMember>, MEMBER_SLOT_NUM> mStructMember;
    // Kept in the order the talents arrived, which is the order their payloads are summed in.
    std::vector<std::pair<int, StructPassiveSkill>> mStructPassiveSkill;
    int mCharaLevel = 0;
};
