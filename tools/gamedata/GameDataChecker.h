#pragma once

#include "tools/gamedata/GameDataSource.h"

#include <set>
#include <string>
#include <string_view>
#include <vector>

struct GameDataFault {
    std::string rule;
    std::string message;
};

// Proves the sources consistent before they ship: every cell fits its column, every reference
// resolves, lists parse with the lengths their readers need, drawn weights are positive, values
// lie in their ranges, every drop class and monster pool can be served, the rows the code names
// exist, and the new player's rows carry the tutorial.
class GameDataChecker {
public:
    static constexpr const char* RULE_CELL = "cell";
    static constexpr const char* RULE_TEXT = "text";
    static constexpr const char* RULE_DEFINE = "define";
    static constexpr const char* RULE_FORMAT = "format";
    static constexpr const char* RULE_REFERENCE = "reference";
    static constexpr const char* RULE_LIST = "list";
    static constexpr const char* RULE_WEIGHT = "weight";
    static constexpr const char* RULE_RANGE = "range";
    static constexpr const char* RULE_DROP_CLASS = "drop-class";
    static constexpr const char* RULE_POOL = "pool";
    static constexpr const char* RULE_REQUIRED = "required";
    static constexpr const char* RULE_START = "start";

    // baseTextKeys: the keys of the shipped language table before the master texts are added.
    static std::vector<GameDataFault> Check(const GameDataSource& source,
                                            const std::set<std::string>& baseTextKeys);

    // The keys of a language table text (one "key<TAB>text" entry per line).
    static std::set<std::string> KeysOfLanguageTable(std::string_view text);

    // Equipment classes a quest battle can drop, whatever its level.
    static const std::vector<int>& QuestDropClasses();
};
