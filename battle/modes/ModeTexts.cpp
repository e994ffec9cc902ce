/*
 * Resolves a name id in two steps: the master row gives a text define, and TextManager turns that
 * into the text. An unknown id throws.
 */
#include "battle/modes/ModeTexts.h"

#include "data/MyDatabase.h"
#include "data/tables/master/TextMasterData.h"
#include "engine/core/GameError.h"
#include "foundation/TextManager.h"

std::string StageNameText(int nameId) {
    std::optional<TextMasterData> row = MyDatabase::Require<TextMasterTable>().SelectFromPrimaryKey(nameId);
    if (!row) throw engine::GameError("no stage name text " + std::to_string(nameId));
    return TextManager::Get(row->define);
}
