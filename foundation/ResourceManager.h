#pragma once

#include <memory>
#include <string>

namespace engine {
class Sprite;
}

// The catalogue of the game's pictures. Each kind of picture sits in a fixed folder under
// "Sprites/", named by the database id of the thing shown (plain decimal, no leading zeros).
// Every getter returns nullptr when the path holds no sprite; the engine caches what it loads.
class ResourceManager {
public:
    using SpritePtr = std::shared_ptr<const engine::Sprite>;

    static SpritePtr GetCharacterFaceIcon(int face);
    static SpritePtr GetCharacterFullBadyImage(int face);
    static SpritePtr GetSlimeFaceIcon(int face);
    static SpritePtr GetEquipItemIcon(int id);
    static SpritePtr GetSkillChipIcon(int id);
    static SpritePtr GetItemChipIcon(int id);
    static SpritePtr GetOtherItemIcon(int id);
    static SpritePtr GetTalentIcon(int id);
    static SpritePtr GetMemberIcon(int id);
    static SpritePtr GetEnemyIcon(int id);
    static SpritePtr GetNpcIcon(int id);
    static SpritePtr GetAddStateIcon(int id);
    static SpritePtr GetClassIcon(int cls);
    static SpritePtr GetRareRankIcon(int rareRank);
    static SpritePtr GetStageButtonIcon(bool isMenu);
    static SpritePtr GetStageThumbnail(int id);
    static SpritePtr GetStageBackground(int id);
    static SpritePtr GetTransparencyImage();
    // The sprite "actor_sp000_4" of the sheet "Sprites/Icon/Character/chip".
    static SpritePtr GetCharacterBattleIcon();
    // kind 0 to 3 (equipment, skill chip, item chip, member), slot 0 or 1; the kinds without an
    // icon in a slot give the bare folder, which holds no sprite.
    static SpritePtr GetMultiItemTableInfoIcon(int kind, int index);

    // The asset paths the getters load, for tools and checks that every path exists.
    static std::string CharacterFaceIconPath(int face);
    static std::string CharacterFullBadyImagePath(int face);
    static std::string SlimeFaceIconPath(int face);
    static std::string EquipItemIconPath(int id);
    static std::string SkillChipIconPath(int id);
    static std::string ItemChipIconPath(int id);
    static std::string OtherItemIconPath(int id);
    static std::string TalentIconPath(int id);
    static std::string MemberIconPath(int id);
    static std::string EnemyIconPath(int id);
    static std::string NpcIconPath(int id);
    static std::string AddStateIconPath(int id);
    static std::string ClassIconPath(int cls);
    static std::string RareRankIconPath(int rareRank);
    static std::string StageButtonIconPath(bool isMenu);
    static std::string StageThumbnailPath(int id);
    static std::string StageBackgroundPath(int id);
    static std::string TransparencyImagePath();
    static std::string MultiItemTableInfoIconPath(int kind, int index);

    static constexpr const char* CHARACTER_CHIP_SHEET = "Sprites/Icon/Character/chip";
    static constexpr const char* CHARACTER_BATTLE_ICON_NAME = "actor_sp000_4";
};
