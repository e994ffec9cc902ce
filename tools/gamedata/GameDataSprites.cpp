/*
 * Builds an ordered set of sprite paths from two sources: ids read out of the master tables, and
 * fixed ids and names that no table supplies here. A helper turns one numeric column into paths by
 * appending each number to a prefix, and the public function calls it once per table and folder.
 * Because the result is a set, ids shared by several rows or tables leave a single path.
 */
#include "tools/gamedata/GameDataSprites.h"

namespace {

// The prefix is used as it stands, so the caller supplies the closing slash or the start of the
// file name: "Sprites/Icon/Menu/class_" with a cell of 3 gives "Sprites/Icon/Menu/class_3".
void AddAll(std::set<std::string>& paths, const GameDataSourceTable& table, const char* column,
            const std::string& folder) {
    for (std::size_t row = 0; row < table.RowCount(); ++row) {
        // Cells that are not integers, and ids of 0 or below, add no path.
        if (std::optional<long long> id = table.Int(row, column); id && *id > 0) {
            paths.insert(folder + std::to_string(*id));
        }
    }
}

} // namespace

std::set<std::string> GameDataSprites::ReachablePaths(const GameDataSource& source) {
    std::set<std::string> paths;
    AddAll(paths, source.Get("EquipItemMaster"), "id", "Sprites/Icon/Item/Equip/");
    AddAll(paths, source.Get("SkillChipMaster"), "id", "Sprites/Icon/Item/SkillChip/");
    AddAll(paths, source.Get("ItemChipMaster"), "id", "Sprites/Icon/Item/ItemChip/");
    AddAll(paths, source.Get("ExpandableItemMaster"), "id", "Sprites/Icon/Item/Other/");
    AddAll(paths, source.Get("PassiveSkillMaster"), "id", "Sprites/Icon/Item/Talent/");
    AddAll(paths, source.Get("MemberMaster"), "id", "Sprites/Icon/Member/");
    AddAll(paths, source.Get("MonsterMaster"), "iconId", "Sprites/Icon/Enemy/");
    AddAll(paths, source.Get("NpcMaster"), "id", "Sprites/Icon/Npc/");
    AddAll(paths, source.Get("AddStateMaster"), "iconId", "Sprites/Icon/State/");
    AddAll(paths, source.Get("DungeonSubMaster"), "backviewId", "Sprites/Image/Dungeon/Thumb/");
    // The same column serves two folders, so a backviewId of 7 yields both Thumb/7 and
    // Background/7.
    AddAll(paths, source.Get("DungeonSubMaster"), "backviewId", "Sprites/Image/Dungeon/Background/");
    for (const char* table : {"EquipItemMaster", "SkillChipMaster", "ItemChipMaster", "MemberMaster"}) {
        AddAll(paths, source.Get(table), "cls", "Sprites/Icon/Menu/class_");
    }
    // Talent points are shown as the pseudo item 99999; a finished tutorial quest wears the NPC icon 99999.
    paths.insert("Sprites/Icon/Item/Other/99999");
    paths.insert("Sprites/Icon/Npc/99999");
    // The tutorial's five quests show thumbnails 1 to 5 and its battle the background 10; the
    // special quest entries show 5001 to 5003.
    for (int id : {1, 2, 3, 4, 5, 5001, 5002, 5003}) {
        paths.insert("Sprites/Image/Dungeon/Thumb/" + std::to_string(id));
    }
    paths.insert("Sprites/Image/Dungeon/Background/10");
    // Inclusive upper bound: four icons, rare0 to rare3.
    for (int rank = 0; rank <= 3; ++rank) {
        paths.insert("Sprites/Icon/Menu/rare" + std::to_string(rank));
    }
    for (const char* name : {"stage", "goback", "material", "nickname", "skillcustom", "attack", "slot"}) {
        paths.insert(std::string("Sprites/Icon/Menu/") + name);
    }
    paths.insert("Sprites/Image/one_pixel_transparency");
    paths.insert(CHARACTER_SHEET);
    return paths;
}
