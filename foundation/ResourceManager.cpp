/*
 * Turns ids and kinds into asset paths and loads the sprites found there. Path building and
 * loading are split: the path functions only make strings, and most getters pass the matching
 * string to Load. The battle icon is instead searched by name within a sheet, and the item-list
 * icons come from a small table whose blank entries are answered without loading. No state is kept
 * here, so the functions can be called in any order.
 */
#include "foundation/ResourceManager.h"

#include <array>

#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteLibrary.h"

namespace {

// The one way to the library for single sprites; sheets go through LoadAll in
// GetCharacterBattleIcon.
ResourceManager::SpritePtr Load(const std::string& path) { return engine::SpriteLibrary::Load(path); }

// The number follows the prefix directly, so a folder must be passed with its closing slash. No
// range check is made: equipment 12 gives "Sprites/Icon/Item/Equip/12", and a negative id keeps
// its minus sign.
std::string Numbered(const char* folder, int number) { return folder + std::to_string(number); }

// The two small icons of an item-list row, by kind and slot; empty where the kind shows none.
constexpr std::array<std::array<const char*, 2>, 4> INFO_ICON_NAMES = {{
    {"material", "nickname"},
    {"skillcustom", ""},
    {"", ""},
    {"attack", "slot"},
}};

} // namespace

std::string ResourceManager::CharacterFaceIconPath(int face) {
    return Numbered("Sprites/Image/Character/Face/", face);
}
std::string ResourceManager::CharacterFullBadyImagePath(int face) {
    return Numbered("Sprites/Image/Character/FullBady/", face);
}
std::string ResourceManager::SlimeFaceIconPath(int face) { return Numbered("Sprites/Image/Slime/", face); }
std::string ResourceManager::EquipItemIconPath(int id) { return Numbered("Sprites/Icon/Item/Equip/", id); }
std::string ResourceManager::SkillChipIconPath(int id) {
    return Numbered("Sprites/Icon/Item/SkillChip/", id);
}
std::string ResourceManager::ItemChipIconPath(int id) { return Numbered("Sprites/Icon/Item/ItemChip/", id); }
std::string ResourceManager::OtherItemIconPath(int id) { return Numbered("Sprites/Icon/Item/Other/", id); }
std::string ResourceManager::TalentIconPath(int id) { return Numbered("Sprites/Icon/Item/Talent/", id); }
std::string ResourceManager::MemberIconPath(int id) { return Numbered("Sprites/Icon/Member/", id); }
std::string ResourceManager::EnemyIconPath(int id) { return Numbered("Sprites/Icon/Enemy/", id); }
std::string ResourceManager::NpcIconPath(int id) { return Numbered("Sprites/Icon/Npc/", id); }
std::string ResourceManager::AddStateIconPath(int id) { return Numbered("Sprites/Icon/State/", id); }
// Class, rank, stage button and item-list icons share the Menu folder, so the word before the
// number keeps them apart: class 3 gives "class_3" and rank 3 gives "rare3".
std::string ResourceManager::ClassIconPath(int cls) { return Numbered("Sprites/Icon/Menu/class_", cls); }
std::string ResourceManager::RareRankIconPath(int rareRank) {
    return Numbered("Sprites/Icon/Menu/rare", rareRank);
}
// The flag picks between two fixed names, "stage" when true and "goback" when false; no id takes
// part.
std::string ResourceManager::StageButtonIconPath(bool isMenu) {
    return std::string("Sprites/Icon/Menu/") + (isMenu ? "stage" : "goback");
}
std::string ResourceManager::StageThumbnailPath(int id) {
    return Numbered("Sprites/Image/Dungeon/Thumb/", id);
}
std::string ResourceManager::StageBackgroundPath(int id) {
    return Numbered("Sprites/Image/Dungeon/Background/", id);
}
std::string ResourceManager::TransparencyImagePath() { return "Sprites/Image/one_pixel_transparency"; }
// Starts from the folder and appends the table's name, so a result ending in a slash means that
// there is no icon. GetMultiItemTableInfoIcon relies on that ending.
std::string ResourceManager::MultiItemTableInfoIconPath(int kind, int index) {
    std::string path = "Sprites/Icon/Menu/";
    // Kinds and slots outside the table are never passed; they get the bare folder like an empty name.
    if (kind >= 0 && kind < static_cast<int>(INFO_ICON_NAMES.size()) && (index == 0 || index == 1)) {
        // Kind 3, slot 1 gives "Sprites/Icon/Menu/slot", while kind 1, slot 1 appends an empty
        // name and leaves the folder. The casts are valid because the test above has already ruled
        // out negative values.
        path += INFO_ICON_NAMES[static_cast<size_t>(kind)][static_cast<size_t>(index)];
    }
    return path;
}

// From here to GetTransparencyImage each getter loads exactly what its path function returns, so a
// folder is changed in the path function alone.
ResourceManager::SpritePtr ResourceManager::GetCharacterFaceIcon(int face) {
    return Load(CharacterFaceIconPath(face));
}
ResourceManager::SpritePtr ResourceManager::GetCharacterFullBadyImage(int face) {
    return Load(CharacterFullBadyImagePath(face));
}
ResourceManager::SpritePtr ResourceManager::GetSlimeFaceIcon(int face) {
    return Load(SlimeFaceIconPath(face));
}
ResourceManager::SpritePtr ResourceManager::GetEquipItemIcon(int id) { return Load(EquipItemIconPath(id)); }
ResourceManager::SpritePtr ResourceManager::GetSkillChipIcon(int id) { return Load(SkillChipIconPath(id)); }
ResourceManager::SpritePtr ResourceManager::GetItemChipIcon(int id) { return Load(ItemChipIconPath(id)); }
ResourceManager::SpritePtr ResourceManager::GetOtherItemIcon(int id) { return Load(OtherItemIconPath(id)); }
ResourceManager::SpritePtr ResourceManager::GetTalentIcon(int id) { return Load(TalentIconPath(id)); }
ResourceManager::SpritePtr ResourceManager::GetMemberIcon(int id) { return Load(MemberIconPath(id)); }
ResourceManager::SpritePtr ResourceManager::GetEnemyIcon(int id) { return Load(EnemyIconPath(id)); }
ResourceManager::SpritePtr ResourceManager::GetNpcIcon(int id) { return Load(NpcIconPath(id)); }
ResourceManager::SpritePtr ResourceManager::GetAddStateIcon(int id) { return Load(AddStateIconPath(id)); }
ResourceManager::SpritePtr ResourceManager::GetClassIcon(int cls) { return Load(ClassIconPath(cls)); }
ResourceManager::SpritePtr ResourceManager::GetRareRankIcon(int rareRank) {
    return Load(RareRankIconPath(rareRank));
}
ResourceManager::SpritePtr ResourceManager::GetStageButtonIcon(bool isMenu) {
    return Load(StageButtonIconPath(isMenu));
}
ResourceManager::SpritePtr ResourceManager::GetStageThumbnail(int id) { return Load(StageThumbnailPath(id)); }
ResourceManager::SpritePtr ResourceManager::GetStageBackground(int id) {
    return Load(StageBackgroundPath(id));
}
ResourceManager::SpritePtr ResourceManager::GetTransparencyImage() { return Load(TransparencyImagePath()); }

// Goes through the sheet's sprites in order and returns the first with the wanted name. An empty
// sheet or one without that name ends in nullptr.
ResourceManager::SpritePtr ResourceManager::GetCharacterBattleIcon() {
    for (const auto& sprite : engine::SpriteLibrary::LoadAll(CHARACTER_CHIP_SHEET)) {
        // The pointer is tested before its name is read, so an empty entry is skipped. Returning
        // the shared pointer keeps the sprite alive after the loop's list is gone.
        if (sprite && sprite->GetName() == CHARACTER_BATTLE_ICON_NAME) return sprite;
    }
    return nullptr;
}

ResourceManager::SpritePtr ResourceManager::GetMultiItemTableInfoIcon(int kind, int index) {
    // Never empty, since the folder is always part of it, so looking at its last character below
    // is valid.
    std::string path = MultiItemTableInfoIconPath(kind, index);
    // The bare folder holds no sprite; asking the loader for it would only log a refused path.
    if (path.back() == '/') return nullptr;
    // Only paths with a name after the folder get here, such as "Sprites/Icon/Menu/material" for
    // kind 0, slot 0.
    return Load(path);
}
