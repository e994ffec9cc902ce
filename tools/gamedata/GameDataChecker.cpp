/*
 * Validates the source tables against the rules the game's code relies on and returns findings as
 * a list instead of stopping at the first. Check creates a short-lived Checker whose Run first
 * tests headers, cells and keys. The later passes run when that first pass found nothing, because
 * they read cells by column name and as numbers. All passes append to one shared fault list, and
 * key sets are computed on first use and then reused, so the source must stay unchanged during a
 * run. A malformed list is reported by CheckLists, while the reference, drop class and pool passes
 * skip it.
 */
#include "tools/gamedata/GameDataChecker.h"

#include "tools/gamedata/GameDataBuilder.h"
#include "data/tables/master/GameDataSchemas.h"
#include "foundation/Define.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <tuple>

namespace {

using Ids = std::set<long long>;
using List = std::vector<long long>;

// Succeeds when the entire text is one decimal integer that fits 64 bits. A leading minus is
// accepted, but a plus sign, blanks, trailing characters such as "12a" and the empty text all give
// nullopt.
std::optional<long long> ParseInt(std::string_view text) {
    long long value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end) {
        return std::nullopt;
    }
    return value;
}

// "." separated integers; the empty text is the empty list.
std::optional<List> ParseList(std::string_view text) {
    // Order and duplicates are kept, so "1.1.0" becomes {1, 1, 0}. One bad piece rejects the whole
    // text: "5." fails because the piece after the dot is empty, and ParseInt refuses an empty
    // text.
    List values;
    if (text.empty()) {
        return values;
    }
    std::size_t start = 0;
    while (true) {
        std::size_t dot = text.find('.', start);
        // For the last piece there is no further dot, and npos is passed on as the length, which
        // makes substr take everything up to the end.
        std::optional<long long> value =
            ParseInt(text.substr(start, dot == std::string_view::npos ? dot : dot - start));
        if (!value) {
            return std::nullopt;
        }
        values.push_back(*value);
        if (dot == std::string_view::npos) {
            return values;
        }
        start = dot + 1;
    }
}

// "id:count" pairs separated by ".".
std::optional<std::vector<std::pair<long long, long long>>> ParsePairs(std::string_view text) {
    // "3:10.4:2" becomes (3, 10) and (4, 2). A piece without a colon rejects the whole text, and
    // so does "3:1:2", because the part after the first colon is then "1:2", which is no integer.
    std::vector<std::pair<long long, long long>> pairs;
    if (text.empty()) {
        return pairs;
    }
    std::size_t start = 0;
    while (true) {
        std::size_t dot = text.find('.', start);
        std::string_view piece = text.substr(start, dot == std::string_view::npos ? dot : dot - start);
        std::size_t colon = piece.find(':');
        if (colon == std::string_view::npos) {
            return std::nullopt;
        }
        std::optional<long long> id = ParseInt(piece.substr(0, colon));
        std::optional<long long> count = ParseInt(piece.substr(colon + 1));
        if (!id || !count) {
            return std::nullopt;
        }
        pairs.emplace_back(*id, *count);
        if (dot == std::string_view::npos) {
            return pairs;
        }
        start = dot + 1;
    }
}

// One instance serves one run. It keeps references to the source and the base keys, so both must
// outlive it, and mFaults is never cleared, so a second Run would still return the earlier
// findings.
class Checker {
public:
    Checker(const GameDataSource& source, const std::set<std::string>& baseKeys)
        : mSource(source), mBaseKeys(baseKeys) {}

    std::vector<GameDataFault> Run() {
        CheckCells();
        // Later passes depend on what CheckCells has established: described tables exist, their
        // columns are in place, numbers parse and keys are positive and unique. Going on without
        // that would bury the real cause under follow-on findings.
        if (!mFaults.empty()) {
            return mFaults;
        }
        CheckTexts();
        CheckFormats();
        CheckReferences();
        CheckLists();
        CheckWeights();
        CheckRanges();
        CheckDropClasses();
        CheckPools();
        CheckRequired();
        CheckStart();
        return mFaults;
    }

private:
    const GameDataSourceTable& T(std::string_view name) const { return mSource.Get(name); }

    void Fault(const char* rule, std::string message) { mFaults.push_back({rule, std::move(message)}); }

    // Names a row by the text of its first cell, the id, and not by its line: a row whose id is 21
    // reads "row 21" wherever it stands. CheckCells reports line numbers instead, because there
    // the id itself may be the bad cell.
    std::string At(const GameDataSourceTable& table, std::size_t row) const {
        return table.Name() + " row " + table.Rows()[row].front();
    }

    Ids IdsOf(std::string_view table, std::string_view column) const {
        Ids ids;
        const GameDataSourceTable& t = T(table);
        for (std::size_t row = 0; row < t.RowCount(); ++row) {
            // Cells that yield no number are left out of the set, and repeated values collapse
            // into one entry.
            if (std::optional<long long> value = t.Int(row, column)) {
                ids.insert(*value);
            }
        }
        return ids;
    }

    // The key column is taken to be the first header column. Callers hold the returned reference
    // while they ask for the keys of further tables, which works because inserting into a std::map
    // leaves existing elements where they are.
    const Ids& Keys(const std::string& table) {
        auto it = mKeys.find(table);
        if (it == mKeys.end()) {
            const GameDataSourceTable& t = T(table);
            it = mKeys.emplace(table, IdsOf(table, t.Header().front())).first;
        }
        return it->second;
    }

    void CheckCells() {
        // A table that is missing or has a wrong header is reported and skipped, and the loop goes
        // on, so one run shows the problems of all described tables together.
        for (const TableSchemaBase* schema : GameDataSchemas()) {
            const GameDataSourceTable* table = mSource.Find(schema->TableName());
            if (table == nullptr) {
                Fault(GameDataChecker::RULE_CELL, "no source for " + schema->TableName());
                continue;
            }
            const auto& infos = schema->ColumnInfos();
            const auto& header = table->Header();
            // The same exception as in GameDataBuilder::BuildDatabase: TextMaster may carry one
            // more column, the text, at the end. The two conditions have to be changed together,
            // or the checker would accept a header that the build rejects.
            bool extraText = schema->TableName() == "TextMaster" && header.size() == infos.size() + 1 &&
                             header.back() == GameDataBuilder::TEXT_COLUMN;
            bool same = header.size() == infos.size() || extraText;
            // Having "same" in the loop condition keeps header[i] in range: when the sizes don't
            // fit, it starts out false and no name is compared. It also ends the loop at the first
            // differing name.
            for (std::size_t i = 0; same && i < infos.size(); ++i) {
                same = header[i] == infos[i].name;
            }
            if (!same) {
                Fault(GameDataChecker::RULE_CELL,
                      schema->TableName() + ": the header differs from the table's columns");
                continue;
            }
            Ids keys;
            for (std::size_t row = 0; row < table->RowCount(); ++row) {
                for (std::size_t col = 0; col < infos.size(); ++col) {
                    const std::string& cell = table->Rows()[row][col];
                    bool ok = true;
                    if (infos[col].storage == DbStorage::Int || infos[col].storage == DbStorage::Flag) {
                        std::optional<long long> value = ParseInt(cell);
                        // ParseInt works in 64 bits, so the 32-bit limits need their own test:
                        // 2147483648 parses but does not fit. These are the limits under which the
                        // builder's CellValue accepts the cell.
                        ok = value && *value >= INT32_MIN && *value <= INT32_MAX;
                        if (ok && infos[col].storage == DbStorage::Flag) {
                            // Flags are held to a narrower rule here than in the builder, which
                            // would store any 32-bit integer in such a column.
                            ok = *value == 0 || *value == 1;
                        }
                    } else if (infos[col].storage == DbStorage::LongText) {
                        ok = cell.empty() || ParseInt(cell).has_value();
                    }
                    if (!ok) {
                        Fault(GameDataChecker::RULE_CELL,
                              schema->TableName() + " line " + std::to_string(row + 2) + ": " +
                                  infos[col].name + " \"" + cell + "\" does not fit its column");
                    }
                }
                std::optional<long long> key = table->Int(row, schema->PrimaryKeyName());
                // The order of the tests matters: the key is inserted after it has proved present
                // and positive, and a failed insertion reveals a duplicate. Zero has to stay
                // unusable as an id because many reference columns use it for "none".
                if (!key || *key <= 0 || !keys.insert(*key).second) {
                    Fault(GameDataChecker::RULE_CELL, schema->TableName() + " line " +
                                                          std::to_string(row + 2) +
                                                          ": the key is not a new positive id");
                }
            }
        }
    }

    void CheckTexts() {
        const Ids& texts = Keys("TextMaster");
        for (const auto& [name, table] : mSource.Tables()) {
            // A table takes part by having one of these columns, so a new table with a nameId is
            // covered without a change here. The loop runs over all source tables, not just over
            // those with a schema.
            for (const char* column : {"nameId", "descriptionId"}) {
                if (!table.ColumnIndex(column)) {
                    continue;
                }
                for (std::size_t row = 0; row < table.RowCount(); ++row) {
                    // Zero is no way to say "no text" here: CheckCells lets only positive ids
                    // through, so a 0 is never found and gets reported.
                    if (!texts.contains(table.IntOr0(row, column))) {
                        Fault(GameDataChecker::RULE_TEXT, At(table, row) + ": " + column + " " +
                                                              table.Cell(row, column) +
                                                              " is no TextMaster id");
                    }
                }
            }
        }
        const GameDataSourceTable& tm = T("TextMaster");
        std::set<std::string> defines;
        for (std::size_t row = 0; row < tm.RowCount(); ++row) {
            const std::string& define = tm.Cell(row, "define");
            const std::string& text = tm.Cell(row, GameDataBuilder::TEXT_COLUMN);
            // Each key must get its text from exactly one place. A row with its own text may not
            // repeat a key of the base table, and a row without one needs the base table to have
            // it. LanguageTable appends just the rows with a text.
            bool own = !text.empty();
            // LanguageTable writes "define, tab, text, newline", so a tab or line break inside
            // either part would shift the split or start a new entry. An empty define would give a
            // line without a key.
            if (define.empty() || define.find_first_of("\t\r\n") != std::string::npos ||
                text.find_first_of("\t\r\n") != std::string::npos) {
                Fault(GameDataChecker::RULE_DEFINE,
                      At(tm, row) + ": a key or text holds a blank line break or tab");
            } else if (own && mBaseKeys.contains(define)) {
                Fault(GameDataChecker::RULE_DEFINE,
                      At(tm, row) + ": " + define + " is already a key of the language table");
            } else if (!own && !mBaseKeys.contains(define)) {
                Fault(GameDataChecker::RULE_DEFINE,
                      At(tm, row) + ": " + define + " has no text in the language table");
            }
            // Stands apart from the chain above, so it applies in addition to those findings. Only
            // rows with their own text are entered, which means that two rows without one may
            // share a key.
            if (own && !defines.insert(define).second) {
                Fault(GameDataChecker::RULE_DEFINE, At(tm, row) + ": " + define + " is given twice");
            }
        }
    }

    // The argument numbers a composite format uses; nothing when a brace is unbalanced or holds no number.
    static std::optional<std::set<int>> FormatArguments(std::string_view text) {
        // "{0} for {1:F1} s" gives {0, 1}, and a text without braces gives the empty set, which is
        // a valid result and differs from nullopt. Doubled braces are not treated as an escape:
        // for "{{0}}" the inside begins with a brace and is refused as a number.
        std::set<int> used;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '}') {
                return std::nullopt;
            }
            if (text[i] != '{') {
                continue;
            }
            std::size_t close = text.find('}', i);
            if (close == std::string_view::npos) {
                return std::nullopt;
            }
            std::string_view inside = text.substr(i + 1, close - i - 1);
            // Cuts off a format suffix: "1:F1" leaves "1". Without a colon find returns npos, and
            // substr then keeps the whole inside.
            std::optional<long long> number = ParseInt(inside.substr(0, inside.find(':')));
            if (!number || *number < 0) {
                return std::nullopt;
            }
            used.insert(static_cast<int>(*number));
            // Continues from the closing brace, which the loop's increment then steps over.
            // Otherwise the next round would meet that brace and take it for an unbalanced one.
            i = close;
        }
        return used;
    }

    // Descriptions the screens use as formats: skill chips {0} value and {1} seconds, item chips
    // {0} value, {1} hits and {2} seconds, talents {0} value (which they must show).
    void CheckFormats() {
        // Maps a text id to the text given in the source. For a key whose text comes from the base
        // language table this is empty, which passes for chips as a format without arguments but
        // fails for talents, since they must show {0}.
        std::map<long long, std::string> texts;
        const GameDataSourceTable& tm = T("TextMaster");
        for (std::size_t row = 0; row < tm.RowCount(); ++row) {
            texts[tm.IntOr0(row, "id")] = tm.Cell(row, GameDataBuilder::TEXT_COLUMN);
        }
        for (auto [table, highest, needsValue] :
             std::initializer_list<std::tuple<const char*, int, bool>>{{"SkillChipMaster", 1, false},
                                                                       {"ItemChipMaster", 2, false},
                                                                       {"PassiveSkillMaster", 0, true}}) {
            const GameDataSourceTable& t = T(table);
            for (std::size_t row = 0; row < t.RowCount(); ++row) {
                std::optional<std::set<int>> used = FormatArguments(texts[t.IntOr0(row, "descriptionId")]);
                // The tests build on each other: a valid format first, then a non-empty set before
                // its largest element is read. Only the highest number is limited, so with a
                // highest of 1 the text "{1}" passes without "{0}", while "{2}" is reported.
                if (!used || (!used->empty() && *used->rbegin() > highest) ||
                    (needsValue && !used->contains(0))) {
                    Fault(GameDataChecker::RULE_FORMAT, At(t, row) +
                                                            ": the description is not a format of {0} to {" +
                                                            std::to_string(highest) + "}");
                }
            }
        }
    }

    // With zeroMeansNone a 0 is skipped as an unset link. Without it a 0 is reported like any
    // unknown id, because keys are positive. Negative values are reported in both modes.
    void Ref(std::string_view table, std::string_view column, const std::string& target, bool zeroMeansNone) {
        const GameDataSourceTable& t = T(table);
        const Ids& ids = Keys(target);
        for (std::size_t row = 0; row < t.RowCount(); ++row) {
            int value = t.IntOr0(row, column);
            if (value == 0 && zeroMeansNone) {
                continue;
            }
            if (!ids.contains(value)) {
                Fault(GameDataChecker::RULE_REFERENCE, At(t, row) + ": " + std::string(column) + " " +
                                                           std::to_string(value) + " is no " + target +
                                                           " id");
            }
        }
    }

    void ListRef(std::string_view table, std::string_view column, const std::string& target,
                 bool zeroMeansNone) {
        const GameDataSourceTable& t = T(table);
        const Ids& ids = Keys(target);
        for (std::size_t row = 0; row < t.RowCount(); ++row) {
            std::optional<List> list = ParseList(t.Cell(row, column));
            // No finding here, because CheckLists reports the malformed text of these columns
            // under its own rule.
            if (!list) {
                continue;
            }
            for (long long value : *list) {
                // Unlike in Ref, zeroMeansNone lets negative entries pass as well as zeros. With
                // it, "0.0.5" leaves just the 5 to be looked up, while without it each 0 is
                // reported.
                if ((value <= 0 && zeroMeansNone) || ids.contains(value)) {
                    continue;
                }
                Fault(GameDataChecker::RULE_REFERENCE, At(t, row) + ": " + std::string(column) + " names " +
                                                           std::to_string(value) + ", no " + target + " id");
            }
        }
    }

    // The kind decides which table the id belongs to, so the same id can be right for one kind and
    // wrong for another: kind 3 with id 1 is looked up in MemberMaster, kind 4 with id 1 in
    // ExpandableItemMaster.
    void RewardRef(const GameDataSourceTable& t, std::size_t row, long long kind, long long id) {
        static const std::map<long long, std::string> TARGETS{
            {1, "EquipItemMaster"}, {2, "SkillChipMaster"}, {3, "MemberMaster"}, {4, "ExpandableItemMaster"}};
        auto it = TARGETS.find(kind);
        if (it == TARGETS.end()) {
            Fault(GameDataChecker::RULE_REFERENCE,
                  At(t, row) + ": reward kind " + std::to_string(kind) + " is not 1 to 4");
        } else if (!Keys(it->second).contains(id)) {
            Fault(GameDataChecker::RULE_REFERENCE,
                  At(t, row) + ": reward " + std::to_string(id) + " is no " + it->second + " id");
        }
    }

    // One line per link between tables. The last argument is true for columns where 0 stands for
    // "nothing linked". A new column that holds ids of another table needs its own line here,
    // since nothing is derived from the schema.
    void CheckReferences() {
        Ref("EquipItemMaster", "specKind", "StatusKindMaster", false);
        Ref("EquipItemMaster", "fixedOptionId", "StatusKindMaster", true);
        Ref("EquipItemSubSpecMaster", "itemId", "EquipItemMaster", false);
        Ref("EquipItemSubSpecMaster", "specKind", "StatusKindMaster", true);
        Ref("EquipItemFixedMaterialMaster", "itemId", "EquipItemMaster", false);
        Ref("EquipItemFixedMaterialMaster", "materialId", "MaterialMaster", false);
        Ref("EquipItemCompositionMaster", "itemId", "EquipItemMaster", false);
        Ref("OptionMaster", "statusKindId", "StatusKindMaster", false);
        Ref("SkillChipMaster", "addStateId", "AddStateMaster", true);
        Ref("SkillChipMaster", "specKind", "StatusKindMaster", true);
        Ref("SkillChipMaster", "fixedOptionId", "StatusKindMaster", true);
        Ref("ItemChipMaster", "addStateId", "AddStateMaster", true);
        Ref("ItemChipMaster", "specKind", "StatusKindMaster", true);
        Ref("MemberMaster", "chipId", "SkillChipMaster", false);
        Ref("PassiveSkillMaster", "specKind", "StatusKindMaster", false);
        Ref("ShopCoinMaster", "itemId", "ExpandableItemMaster", false);
        Ref("DungeonMaster", "dungeonSubId", "DungeonSubMaster", false);
        Ref("DungeonMaster", "bossId", "MonsterMaster", false);
        Ref("DungeonMaster", "dropItemInfoId", "DropItemInfoMaster", false);
        Ref("QuestMaster", "npcId", "NpcMaster", false);
        Ref("QuestMaster", "dropItemInfoId", "DropItemInfoMaster", false);
        Ref("QuestFixedMaster", "questId", "QuestMaster", false);
        Ref("QuestFixedMaster", "bossId", "MonsterMaster", false);
        Ref("NpcMaster", "questId", "QuestMaster", true);
        Ref("DungeonClearTransaction", "dungeonId", "DungeonMaster", false);
        Ref("EquipItemTransaction", "itemId", "EquipItemMaster", false);
        Ref("EquipItemTransaction", "materialId", "MaterialMaster", true);
        Ref("ExpandableItemTransaction", "itemId", "ExpandableItemMaster", false);
        Ref("ItemChipTransaction", "chipId", "ItemChipMaster", false);
        Ref("MemberTransaction", "memberId", "MemberMaster", false);
        Ref("NpcTransaction", "npcId", "NpcMaster", false);
        Ref("PassiveSkillTransaction", "skillId", "PassiveSkillMaster", false);
        Ref("QuestTransaction", "questId", "QuestMaster", false);
        Ref("QuestTransaction", "bossId", "MonsterMaster", false);
        Ref("QuestTransaction", "dungeonSubId", "DungeonSubMaster", false);
        Ref("QuestClearTransaction", "questId", "QuestMaster", false);
        Ref("SkillChipTransaction", "chipId", "SkillChipMaster", false);
        Ref("SkillChipTransaction", "customizeId", "SkillChipCustomizeMaster", true);

        ListRef("QuestMaster", "dungeonSubIds", "DungeonSubMaster", false);
        ListRef("QuestMaster", "exceptionMonsterIds", "MonsterMaster", false);
        ListRef("DungeonMaster", "exceptionMonsterIds", "MonsterMaster", false);
        ListRef("ItemChipMaster", "baseNeedChipIds", "ItemChipMaster", true);
        ListRef("NicknameMaster", "optionIds", "StatusKindMaster", true);
        ListRef("EquipItemTransaction", "optionIds", "StatusKindMaster", true);
        ListRef("MemberTransaction", "optionIds", "StatusKindMaster", true);
        // Covers the six columns optionIdsA to optionIdsF. CheckLists walks the same letters to
        // compare each of them with its value column.
        for (char kind = 'A'; kind <= 'F'; ++kind) {
            ListRef("MaterialMaster", std::string("optionIds") + kind, "StatusKindMaster", true);
        }

        const GameDataSourceTable& chips = T("ItemChipMaster");
        const Ids& items = Keys("ExpandableItemMaster");
        for (std::size_t row = 0; row < chips.RowCount(); ++row) {
            if (auto pairs = ParsePairs(chips.Cell(row, "useMaterials"))) {
                for (auto [id, count] : *pairs) {
                    // Only the id of each pair is looked up here. The count, and a text that is
                    // not a list of pairs, are the business of CheckLists.
                    if (!items.contains(id)) {
                        Fault(GameDataChecker::RULE_REFERENCE, At(chips, row) + ": useMaterials names " +
                                                                   std::to_string(id) +
                                                                   ", no ExpandableItemMaster id");
                    }
                }
            }
        }
        const GameDataSourceTable& stages = T("DungeonMaster");
        for (std::size_t row = 0; row < stages.RowCount(); ++row) {
            RewardRef(stages, row, stages.IntOr0(row, "rewardKind"), stages.IntOr0(row, "rewardId"));
        }
        const GameDataSourceTable& quests = T("QuestMaster");
        for (std::size_t row = 0; row < quests.RowCount(); ++row) {
            auto kinds = ParseList(quests.Cell(row, "rewardKinds"));
            auto ids = ParseList(quests.Cell(row, "rewardIds"));
            // The lists run in parallel: kinds "1.4" with ids "21.2" mean equipment 21 and
            // stackable item 2. With different lengths the pairing would have no meaning, so such
            // a row is left to CheckLists.
            if (kinds && ids && kinds->size() == ids->size()) {
                for (std::size_t i = 0; i < kinds->size(); ++i) {
                    RewardRef(quests, row, (*kinds)[i], (*ids)[i]);
                }
            }
        }
        const GameDataSourceTable& owned = T("EquipItemTransaction");
        const Ids& nicknames = Keys("NicknameMaster");
        for (std::size_t row = 0; row < owned.RowCount(); ++row) {
            int nickname = owned.IntOr0(row, "nicknameId");
            // One number holds two NicknameMaster ids, the remainder and the quotient by 1000:
            // 126005 stands for 5 and 126. Both must exist, so 5 alone fails because its quotient
            // is 0. Values of 0 or less count as no nickname.
            if (nickname > 0 &&
                (!nicknames.contains(nickname % 1000) || !nicknames.contains(nickname / 1000))) {
                Fault(GameDataChecker::RULE_REFERENCE, At(owned, row) + ": nicknameId names a missing part");
            }
        }
    }

    // Reports what is wrong and returns a list only when it is usable. An empty list that was not
    // allowed also comes back as nullopt, so callers that test the result before comparing lengths
    // don't add a second finding for the same cause.
    std::optional<List> NeedList(const GameDataSourceTable& t, std::size_t row, std::string_view column,
                                 bool nonEmpty) {
        std::optional<List> list = ParseList(t.Cell(row, column));
        if (!list) {
            Fault(GameDataChecker::RULE_LIST,
                  At(t, row) + ": " + std::string(column) + " is not a \".\" list of numbers");
        } else if (nonEmpty && list->empty()) {
            Fault(GameDataChecker::RULE_LIST, At(t, row) + ": " + std::string(column) + " is empty");
            return std::nullopt;
        }
        return list;
    }

    // Entry i of one list belongs to entry i of the other. Both lists are read before the
    // comparison, so two malformed cells give two findings. Two empty lists count as a match.
    void Paired(const GameDataSourceTable& t, std::size_t row, const std::string& ids,
                const std::string& values) {
        auto a = NeedList(t, row, ids, false);
        auto b = NeedList(t, row, values, false);
        if (a && b && a->size() != b->size()) {
            Fault(GameDataChecker::RULE_LIST,
                  At(t, row) + ": " + ids + " and " + values + " differ in length");
        }
    }

    void CheckLists() {
        for (const char* name : {"EquipItemMaster", "SkillChipMaster", "ItemChipMaster", "MemberMaster"}) {
            const GameDataSourceTable& t = T(name);
            for (std::size_t row = 0; row < t.RowCount(); ++row) {
                auto prices = NeedList(t, row, "basePrices", false);
                // An empty cell gets past NeedList here but is still reported, because its size is
                // 0 and not 6. A price of 0 is allowed, a negative one is not.
                if (prices && (prices->size() != 6 || std::any_of(prices->begin(), prices->end(),
                                                                  [](long long p) { return p < 0; }))) {
                    Fault(GameDataChecker::RULE_LIST,
                          At(t, row) + ": basePrices needs six prices of 0 or more");
                }
            }
        }
        const GameDataSourceTable& materials = T("MaterialMaster");
        for (std::size_t row = 0; row < materials.RowCount(); ++row) {
            for (char kind = 'A'; kind <= 'F'; ++kind) {
                Paired(materials, row, std::string("optionIds") + kind, std::string("optionValues") + kind);
            }
        }
        const GameDataSourceTable& nicknames = T("NicknameMaster");
        for (std::size_t row = 0; row < nicknames.RowCount(); ++row) {
            Paired(nicknames, row, "optionIds", "optionValues");
        }
        for (const char* name : {"EquipItemTransaction", "MemberTransaction"}) {
            const GameDataSourceTable& t = T(name);
            for (std::size_t row = 0; row < t.RowCount(); ++row) {
                Paired(t, row, "optionIds", "optionValues");
            }
        }
        const GameDataSourceTable& drops = T("DropItemInfoMaster");
        for (std::size_t row = 0; row < drops.RowCount(); ++row) {
            // Called for its findings alone, as are several calls below. The parsed list is not
            // needed here; CheckDropClasses reads the same column again to compare the classes
            // with the equipment.
            NeedList(drops, row, "equipItemDropClasses", true);
            auto rates = NeedList(drops, row, "elementMaterialDropRates", false);
            // At least one weight has to be 1 or more, so that a draw among the six has something
            // to pick: "0.0.3.0.0.0" passes, six zeros do not.
            if (rates && (rates->size() != 6 ||
                          std::none_of(rates->begin(), rates->end(), [](long long w) { return w >= 1; }))) {
                Fault(GameDataChecker::RULE_LIST,
                      At(drops, row) + ": elementMaterialDropRates needs six weights, one of them 1 or more");
            }
        }
        const GameDataSourceTable& quests = T("QuestMaster");
        for (std::size_t row = 0; row < quests.RowCount(); ++row) {
            NeedList(quests, row, "dungeonSubIds", true);
            NeedList(quests, row, "exceptionMonsterIds", false);
            auto kinds = NeedList(quests, row, "rewardKinds", true);
            auto ids = NeedList(quests, row, "rewardIds", true);
            auto nums = NeedList(quests, row, "rewardItemNums", true);
            // Comparing the first list with each of the other two is enough to prove that all
            // three have the same length. If one of them is missing, NeedList has already reported
            // it.
            if (kinds && ids && nums && (kinds->size() != ids->size() || kinds->size() != nums->size())) {
                Fault(GameDataChecker::RULE_LIST, At(quests, row) + ": the reward lists differ in length");
            }
        }
        const GameDataSourceTable& stages = T("DungeonMaster");
        for (std::size_t row = 0; row < stages.RowCount(); ++row) {
            NeedList(stages, row, "exceptionMonsterIds", false);
        }
        const GameDataSourceTable& pools = T("DungeonSubMaster");
        for (std::size_t row = 0; row < pools.RowCount(); ++row) {
            NeedList(pools, row, "kindIds", true);
            NeedList(pools, row, "typeIds", true);
        }
        const GameDataSourceTable& chips = T("ItemChipMaster");
        for (std::size_t row = 0; row < chips.RowCount(); ++row) {
            auto pairs = ParsePairs(chips.Cell(row, "useMaterials"));
            // An empty cell gives no pairs and passes, meaning that no materials are needed. A
            // count of 0 or less is reported with the same message as a text that can't be read as
            // pairs.
            if (!pairs || std::any_of(pairs->begin(), pairs->end(), [](auto p) { return p.second <= 0; })) {
                Fault(GameDataChecker::RULE_LIST,
                      At(chips, row) + ": useMaterials is not a list of id:count pairs");
            }
            Paired(chips, row, "baseNeedChipIds", "baseNeedChipLevels");
        }
    }

    // Adds up the weights of the rows that "keep" selects. Negative weights are reported for every
    // row of the table, before the selection is asked, and they still enter the sum of the
    // selected rows. The sum is 64 bits wide, so large 32-bit weights can't overflow it.
    long long SumWhere(std::string_view table,
                       const std::function<bool(const GameDataSourceTable&, std::size_t)>& keep) {
        const GameDataSourceTable& t = T(table);
        long long sum = 0;
        for (std::size_t row = 0; row < t.RowCount(); ++row) {
            int weight = t.IntOr0(row, "weight");
            if (weight < 0) {
                Fault(GameDataChecker::RULE_WEIGHT, At(t, row) + ": a negative weight");
            }
            if (keep(t, row)) {
                sum += weight;
            }
        }
        return sum;
    }

    void CheckWeights() {
        auto all = [](const GameDataSourceTable&, std::size_t) { return true; };
        // A weighted draw needs a total above zero, or no row could ever be picked. A table
        // without matching rows has the sum 0 and is therefore reported too.
        auto positive = [&](const std::string& what, long long sum) {
            if (sum <= 0) {
                Fault(GameDataChecker::RULE_WEIGHT,
                      what + ": the weights of the draw sum to " + std::to_string(sum));
            }
        };
        positive("OptionMaster", SumWhere("OptionMaster", all));
        positive("MaterialMaster", SumWhere("MaterialMaster", all));
        positive("SkillChipCustomizeMaster", SumWhere("SkillChipCustomizeMaster", all));
        // Nicknames are drawn in two halves split at id 125: id 125 still belongs to the first
        // parts, id 126 to the second. Each half needs its own positive total, because a large
        // weight in one can't make up for an empty other. CheckRanges uses the same border.
        positive("NicknameMaster first parts",
                 SumWhere("NicknameMaster", [](const GameDataSourceTable& t, std::size_t r) {
                     return t.IntOr0(r, "id") <= 125;
                 }));
        positive("NicknameMaster second parts",
                 SumWhere("NicknameMaster", [](const GameDataSourceTable& t, std::size_t r) {
                     return t.IntOr0(r, "id") > 125;
                 }));
        positive("MemberMaster kind 1",
                 SumWhere("MemberMaster", [](const GameDataSourceTable& t, std::size_t r) {
                     return t.IntOr0(r, "kind") == 1;
                 }));
    }

    // Both bounds are allowed values. Calls that care only about a minimum pass INT32_MAX as the
    // upper bound, which no 32-bit cell can exceed.
    void Range(std::string_view table, std::string_view column, long long low, long long high) {
        const GameDataSourceTable& t = T(table);
        for (std::size_t row = 0; row < t.RowCount(); ++row) {
            int value = t.IntOr0(row, column);
            if (value < low || value > high) {
                Fault(GameDataChecker::RULE_RANGE, At(t, row) + ": " + std::string(column) + " " +
                                                       std::to_string(value) + " lies outside " +
                                                       std::to_string(low) + " to " + std::to_string(high));
            }
        }
    }

    void CheckRanges() {
        Range("EquipItemMaster", "kind", 1, 6);
        Range("EquipItemMaster", "cls", 1, INT32_MAX);
        Range("MonsterMaster", "kind", 1, 16);
        Range("MonsterMaster", "autoHealHpInterval", 1, INT32_MAX);
        Range("SkillChipMaster", "kind", 1, 4);
        Range("ItemChipMaster", "kind", 1, 4);
        Range("QuestMaster", "kind", 1, 2);
        Range("MemberMaster", "cls", 1, 4);
        // These five text ids are also demanded by CheckRequired, so a change to this range has to
        // be made in its TextMaster list as well.
        Range("StatusKindMaster", "descriptionId", 5251, 5255);
        Range("StatusKindMaster", "kind", 1, 5);
        const Ids& parts = Keys("NicknameMaster");
        // The set is ordered, so its first element is the smallest id and its last the largest.
        // The empty test must come first, since an empty set has no element to read. Ids 1 to 125
        // alone fail, because the largest is then not above 125.
        if (parts.empty() || *parts.begin() > 125 || *parts.rbegin() <= 125) {
            Fault(GameDataChecker::RULE_RANGE, "NicknameMaster: parts must lie on both sides of id 125");
        }
    }

    // Collects the classes that have at least one item with dropFlg 1 and compares them with the
    // classes drops can ask for, which come from the fixed quest list and from DropItemInfoMaster.
    // A class without such an item would leave a drop with nothing to choose from.
    void CheckDropClasses() {
        std::set<long long> droppable;
        const GameDataSourceTable& equip = T("EquipItemMaster");
        for (std::size_t row = 0; row < equip.RowCount(); ++row) {
            if (equip.IntOr0(row, "dropFlg") == 1) {
                droppable.insert(equip.IntOr0(row, "cls"));
            }
        }
        // Taking begin and end from two separate calls is valid because QuestDropClasses returns a
        // reference to the same static vector each time.
        std::set<long long> named(GameDataChecker::QuestDropClasses().begin(),
                                  GameDataChecker::QuestDropClasses().end());
        const GameDataSourceTable& drops = T("DropItemInfoMaster");
        for (std::size_t row = 0; row < drops.RowCount(); ++row) {
            if (auto list = ParseList(drops.Cell(row, "equipItemDropClasses"))) {
                named.insert(list->begin(), list->end());
            }
        }
        // As "named" is a set, a class gets at most one finding, however many drop rows ask for
        // it.
        for (long long cls : named) {
            if (!droppable.contains(cls)) {
                Fault(GameDataChecker::RULE_DROP_CLASS,
                      "no droppable equipment of class " + std::to_string(cls));
            }
        }
    }

    void CheckPools() {
        const GameDataSourceTable& pools = T("DungeonSubMaster");
        const GameDataSourceTable& monsters = T("MonsterMaster");
        for (std::size_t row = 0; row < pools.RowCount(); ++row) {
            auto kinds = ParseList(pools.Cell(row, "kindIds"));
            auto types = ParseList(pools.Cell(row, "typeIds"));
            // Malformed lists were reported by CheckLists. Skipping the row avoids a second,
            // misleading finding that no monster matches.
            if (!kinds || !types) {
                continue;
            }
            int minCls = pools.IntOr0(row, "minClass");
            int maxCls = pools.IntOr0(row, "maxClass");
            bool found = false;
            for (std::size_t m = 0; m < monsters.RowCount() && !found; ++m) {
                int cls = monsters.IntOr0(m, "cls");
                // The maximum counts only when it is above the minimum. From 2 to 4 the classes 2,
                // 3 and 4 match, while 3 with a maximum of 0 or 3 means class 3 alone.
                bool inClass = minCls < maxCls ? cls >= minCls && cls <= maxCls : cls == minCls;
                // All four conditions must hold for the same monster: not a boss, in the class
                // range, and with its kind and type in the pool's lists. The search ends at the
                // first match, since one is enough.
                found = monsters.IntOr0(m, "bossFlg") == 0 && inClass &&
                        std::count(kinds->begin(), kinds->end(), monsters.IntOr0(m, "kind")) > 0 &&
                        std::count(types->begin(), types->end(), monsters.IntOr0(m, "type")) > 0;
            }
            if (!found) {
                Fault(GameDataChecker::RULE_POOL, At(pools, row) + ": no normal monster matches the pool");
            }
        }
    }

    // Demands rows that code refers to by a fixed id. The reason is put into the message, so
    // whoever deleted a row learns what depends on it.
    void Need(std::string_view table, std::initializer_list<int> ids, const char* why) {
        const Ids& keys = Keys(std::string(table));
        for (int id : ids) {
            if (!keys.contains(id)) {
                Fault(GameDataChecker::RULE_REQUIRED,
                      std::string(table) + " lacks row " + std::to_string(id) + " (" + why + ")");
            }
        }
    }

    std::optional<std::size_t> Row(std::string_view table, long long key) const {
        const GameDataSourceTable& t = T(table);
        return t.FindRow(t.Header().front(), key);
    }

    // Returns 0 for a missing row as well as for a stored 0. Callers that would misread this test
    // Row first; those that expect a non-zero value can do without, as the missing row then fails
    // their comparison.
    int Value(std::string_view table, long long key, std::string_view column) const {
        std::optional<std::size_t> row = Row(table, key);
        return row ? T(table).IntOr0(*row, column) : 0;
    }

    void CheckRequired() {
        // The list serves three checks: the item must exist, it must have a stock row, and some of
        // the items must be of kind 1. A new stackable item that code names should be added here.
        const std::initializer_list<int> items{
            Define::DB_EX_ITEM_ID_RANKUP,          Define::DB_EX_ITEM_ID_LEVELUP,
            Define::DB_EX_ITEM_ID_LIMITBREAK,      Define::DB_EX_ITEM_ID_GRADEUP_1,
            Define::DB_EX_ITEM_ID_GRADEUP_2,       Define::DB_EX_ITEM_ID_CHANGE_OPTION,
            Define::DB_EX_ITEM_ID_CHANGE_MATERIAL, Define::DB_EX_ITEM_ID_CHANGE_NICKNAME,
            Define::DB_EX_ITEM_ID_CREATE_SKILL,    Define::DB_EX_ITEM_ID_CHANGE_SKILL_CUSTOM,
            Define::DB_EX_ITEM_ID_CREATE_ITEM,     Define::DB_EX_ITEM_ID_FIRE,
            Define::DB_EX_ITEM_ID_WATER,           Define::DB_EX_ITEM_ID_WIND,
            Define::DB_EX_ITEM_ID_EARTH,           Define::DB_EX_ITEM_ID_THUNDER,
            Define::DB_EX_ITEM_ID_PLANT,           Define::DB_EX_ITEM_ID_REINCARNATE_STONE,
            Define::DB_EX_ITEM_ID_GOLD_COIN,       Define::DB_EX_ITEM_ID_INFINITY_STAMINA,
            Define::DB_EX_ITEM_ID_BIG_BAG,         Define::DB_EX_ITEM_ID_AUTO_SELL};
        Need("ExpandableItemMaster", items, "a stackable item the code names");
        Need("ExpandableItemTransaction", items, "the stock of a stackable item the code names");
        const GameDataSourceTable& stock = T("ExpandableItemTransaction");
        for (int id : items) {
            // Picks the items by the numeric order of the constants: everything up to
            // DB_EX_ITEM_ID_CREATE_ITEM, and the block from FIRE to PLANT. Renumbering the
            // constants would change which items are held to kind 1.
            if (id <= Define::DB_EX_ITEM_ID_CREATE_ITEM ||
                (id >= Define::DB_EX_ITEM_ID_FIRE && id <= Define::DB_EX_ITEM_ID_PLANT)) {
                // The Row test keeps a missing item from being reported twice, since Need has
                // already named it.
                if (Row("ExpandableItemMaster", id) && Value("ExpandableItemMaster", id, "kind") != 1) {
                    Fault(GameDataChecker::RULE_REQUIRED,
                          "ExpandableItemMaster row " + std::to_string(id) + " must be of kind 1");
                }
            }
        }
        // Goes beyond the named items: each row of ExpandableItemMaster needs a stock row, found
        // through its itemId and not through the row's own id. The count is compared as text, so
        // "00" or an empty cell fails.
        for (long long id : Keys("ExpandableItemMaster")) {
            std::optional<std::size_t> row = stock.FindRow("itemId", id);
            if (!row || stock.Cell(*row, "num") != "0") {
                Fault(GameDataChecker::RULE_REQUIRED,
                      "ExpandableItemTransaction needs row " + std::to_string(id) + " with count \"0\"");
            }
        }
        Need("StatusKindMaster",
             {1,   2,   3,   4,   5,   6,   21,  22,  23,  24,  25,  26,  27,  41,  42,  43,  44,
              45,  46,  47,  61,  62,  63,  64,  65,  66,  67,  68,  69,  70,  71,  81,  82,  83,
              84,  85,  86,  101, 102, 104, 105, 106, 107, 108, 109, 110, 111, 112, 121, 122, 123,
              131, 251, 252, 253, 254, 255, 256, 257, 260, 261, 262, 263, 267, 268, 269},
             "a status id the code touches");
        Need("TextMaster",
             {5001, 5002, 5003, 5004, 5005, 5006, 5021, 5022, 5023, 5024, 5025, 5026, 5027, 5061,
              5062, 5066, 5067, 5068, 5083, 5084, 5085, 5086, 5251, 5252, 5253, 5254, 5255},
             "a text of the status screen");
        Need("AddStateMaster", {1, 2, 3, 4, 5, 6, 7, 62}, "a state with a fixed meaning in combat");
        // Row 1 is left out on purpose of the list, since only the others must have a kind of 3 or
        // more. Without the Row test a missing state would read as kind 0 and be reported a second
        // time.
        for (int id : {2, 3, 4, 5, 6, 7, 62}) {
            if (Row("AddStateMaster", id) && Value("AddStateMaster", id, "kind") < 3) {
                Fault(GameDataChecker::RULE_REQUIRED,
                      "AddStateMaster row " + std::to_string(id) + " must be harmful");
            }
        }
        // An odd kind is what makes the state act every second. Together with the check above, the
        // kind of row 2 must be odd and at least 3: 3 and 5 pass, 4 does not.
        if (Row("AddStateMaster", 2) && Value("AddStateMaster", 2, "kind") % 2 == 0) {
            Fault(GameDataChecker::RULE_REQUIRED, "AddStateMaster row 2 (poison) must act every second");
        }
        Need("SkillChipCustomizeMaster", {1, 2, 3, 4, 5, 6}, "a customization the battle knows");
        Need("MemberMaster", {1, Define::DB_MEMBER_ID_ELIZA},
             "the tutorial's and the special grant's member");
        Need("EquipItemMaster", {21, 1001, 2001, 3001, 4001, 5001, 5044},
             "the reincarnation set and the special grant");
        Need("MaterialMaster", {3, 32, 61, 91}, "the reincarnation set and the special grant");
        Need("QuestMaster",
             {Define::DB_DUNGEON_ID_SOZAI, 2001, 2002, 2003, 2004, 2005, 2006, 2007, 2008, 2009, 2010, 2011,
              2012},
             "a quest the code names");
        Need("QuestFixedMaster",
             {Define::DB_DUNGEON_ID_SOZAI, 2001, 2002, 2003, 2004, 2005, 2006, 2007, 2008, 2009, 2010, 2011,
              2012},
             "the fixed data of a quest the code names");
        Need("MonsterMaster", {7011, 8023}, "the tutorial's boss and dummy");
        if (Row("MonsterMaster", 7011) && Value("MonsterMaster", 7011, "autoHealHpInterval") == 0) {
            Fault(GameDataChecker::RULE_REQUIRED, "MonsterMaster row 7011 needs a regeneration interval");
        }
        // The same twelve ids as in the two quest lists above. If the range of scenario quests
        // grows, all three places have to follow.
        for (int quest = 2001; quest <= 2012; ++quest) {
            if (Row("QuestMaster", quest) && Value("QuestMaster", quest, "kind") != 2) {
                Fault(GameDataChecker::RULE_REQUIRED,
                      "QuestMaster row " + std::to_string(quest) + " must be a scenario quest");
            }
        }
        // Only the first sub id is examined here, and the empty test has to precede reading it. A
        // missing quest row is left to Need.
        if (std::optional<std::size_t> row = Row("QuestMaster", Define::DB_DUNGEON_ID_SOZAI)) {
            auto subs = ParseList(T("QuestMaster").Cell(*row, "dungeonSubIds"));
            if (!subs || subs->empty() || !Keys("DungeonSubMaster").contains(subs->front())) {
                Fault(GameDataChecker::RULE_REQUIRED, "QuestMaster row " +
                                                          std::to_string(Define::DB_DUNGEON_ID_SOZAI) +
                                                          " needs a pool row for its first sub id");
            }
        }
        const GameDataSourceTable& monsters = T("MonsterMaster");
        bool candidate = false;
        for (std::size_t m = 0; m < monsters.RowCount(); ++m) {
            int kind = monsters.IntOr0(m, "kind");
            // One matching monster anywhere in the table is enough. All conditions must be met by
            // that same row, so a boss of kind 2 and a normal monster of kind 5 don't add up to a
            // candidate.
            candidate =
                candidate || (monsters.IntOr0(m, "bossFlg") == 0 && (kind == 2 || kind == 3 || kind == 8) &&
                              monsters.IntOr0(m, "type") == 1 && monsters.IntOr0(m, "cls") == 1);
        }
        if (!candidate) {
            Fault(GameDataChecker::RULE_REQUIRED,
                  "MonsterMaster needs a normal monster of kind 2, 3 or 8, type 1, class 1");
        }
        const GameDataSourceTable& clears = T("DungeonClearTransaction");
        const Ids& stages = Keys("DungeonMaster");
        // Position and id must agree: row 0 holds stage 1, row 1 stage 2, and so on. With equal
        // counts and every such id present in DungeonMaster, the stage ids are exactly 1 to n,
        // without gaps.
        bool consecutive = clears.RowCount() == stages.size();
        for (std::size_t row = 0; consecutive && row < clears.RowCount(); ++row) {
            consecutive = clears.IntOr0(row, "dungeonId") == static_cast<int>(row + 1) &&
                          stages.contains(static_cast<long long>(row + 1));
        }
        if (!consecutive) {
            Fault(GameDataChecker::RULE_REQUIRED,
                  "DungeonClearTransaction needs one row per stage with ids 1, 2, 3 ...");
        } else if (clears.RowCount() == 0 || clears.IntOr0(0, "releaseFlg") != 1) {
            Fault(GameDataChecker::RULE_REQUIRED, "DungeonClearTransaction row 1 must be released");
        }
    }

    // Takes the condition that must hold, the reverse of calling Fault directly. It records and
    // returns, so code that needs the condition afterwards still has to guard itself.
    void Start(bool ok, const std::string& what) {
        if (!ok) {
            Fault(GameDataChecker::RULE_START, what);
        }
    }

    void CheckStart() {
        const GameDataSourceTable& game = T("GameTransaction");
        std::optional<std::size_t> g = game.FindRow("id", 1);
        Start(g.has_value(), "GameTransaction needs row 1");
        if (g) {
            for (auto [column, expected] : std::initializer_list<std::pair<const char*, const char*>>{
                     {"name", ""},
                     {"exp", "0"},
                     {"totalPlayTime", "0"},
                     {"questTimezoneFlgs", "1.1.1"},
                     {"questLimitedFlgs", "0.0.0.0.0.0.0.0.0.0"},
                     {"veltraceFlgs", "0.0.0.0"},
                     {"tutorialFinishDate", ""},
                     {"level", "1"},
                     {"maxLevel", "1"}}) {
                // Compared as text, not as a number, so "00" does not pass for "0", and the flag
                // lists must have exactly the given number of entries.
                Start(game.Cell(*g, column) == expected, std::string("GameTransaction row 1: ") + column +
                                                             " must start as \"" + expected + "\"");
            }
            // One stamina point is charged at the start of each of the tutorial battle's five fights.
            Start(game.IntOr0(*g, "stamina") >= 5,
                  "GameTransaction row 1: stamina for the tutorial's five fights");
        }
        for (auto [master, player, key] :
             std::initializer_list<std::tuple<const char*, const char*, const char*>>{
                 {"PassiveSkillMaster", "PassiveSkillTransaction", "skillId"},
                 {"ItemChipMaster", "ItemChipTransaction", "chipId"},
                 {"NpcMaster", "NpcTransaction", "npcId"}}) {
            // Equal sets rule out both a missing and a surplus row. The order of the rows plays no
            // part.
            Start(Keys(master) == Keys(player),
                  std::string(player) + " needs one row per " + master + " row");
        }
        const GameDataSourceTable& talents = T("PassiveSkillTransaction");
        for (std::size_t row = 0; row < talents.RowCount(); ++row) {
            Start(talents.IntOr0(row, "level") == 0, At(talents, row) + ": talents start at level 0");
        }
        const GameDataSourceTable& npcs = T("NpcTransaction");
        for (std::size_t row = 0; row < npcs.RowCount(); ++row) {
            Start(npcs.IntOr0(row, "killFlg") == 0, At(npcs, row) + ": every quest giver starts alive");
        }

        const GameDataSourceTable& equip = T("EquipItemTransaction");
        // Position counts here: the weapon must be the first row of the table, not just present
        // somewhere. The row count is tested first, so that row 0 is not read from an empty table.
        Start(equip.RowCount() > 0 && equip.IntOr0(0, "id") == 1 && equip.IntOr0(0, "itemId") == 21 &&
                  equip.IntOr0(0, "level") == 0 && equip.IntOr0(0, "partsId") == 1 &&
                  Value("EquipItemMaster", 21, "kind") == 1,
              "EquipItemTransaction: the worn weapon 21 at level 0 must be the first row of equipment tab 0");
        // No Row test is needed: a missing member gives 0 for both values, which already fails the
        // comparison with 1.
        Start(Value("MemberMaster", 1, "cls") == 1 && Value("MemberMaster", 1, "kind") == 1,
              "MemberMaster row 1 must be a recruitable member of class 1");

        // The floor-3 dummy: its HP is 44 x (row HP / 10000) x 5, cut to a whole number, and the
        // skill must fell it with the MP of a level-1 character (10).
        int dummyHp = static_cast<int>(44LL * Value("MonsterMaster", 8023, "hp") * 5 / 10000);
        const GameDataSourceTable& skills = T("SkillChipTransaction");
        std::optional<std::size_t> slot1 = skills.FindRow("slotId", 1);
        bool skillOk = false;
        // Without a row for slot 1, skillOk stays false and the finding below covers that case
        // too. A chip id without a SkillChipMaster row fails as well, because its kind reads as 0
        // and not 1.
        if (slot1) {
            int chip = skills.IntOr0(*slot1, "chipId");
            skillOk = Value("SkillChipMaster", chip, "kind") == 1 &&
                      Value("SkillChipMaster", chip, "specKind") == 1 &&
                      Value("SkillChipMaster", chip, "specValue") >= dummyHp &&
                      Value("SkillChipMaster", chip, "useMp") <= 10 && skills.IntOr0(*slot1, "level") == 0 &&
                      skills.IntOr0(*slot1, "customizeId") == 0;
        }
        Start(skillOk,
              "SkillChipTransaction: skill slot 1 needs an attack that fells the tutorial dummy for at most "
              "10 MP");

        // By the floor-4 lesson three kills have dropped 3 fire materials each; nothing else is held.
        const GameDataSourceTable& items = T("ItemChipTransaction");
        bool itemOk = false;
        for (std::size_t row = 0; row < items.RowCount(); ++row) {
            bool inSlot = items.IntOr0(row, "slotId") != Define::NO_SLOT;
            // Chips outside a slot must not be created yet, and they take no part in the judgement
            // of the slotted chip further down.
            if (!inSlot) {
                Start(items.IntOr0(row, "releaseFlg") == 0, At(items, row) + ": item chips start uncreated");
                continue;
            }
            std::optional<std::size_t> master = Row("ItemChipMaster", items.IntOr0(row, "chipId"));
            auto pairs =
                master ? ParsePairs(T("ItemChipMaster").Cell(*master, "useMaterials")) : std::nullopt;
            long long fire = 0;
            // Starts out false when the chip row is missing or its materials can't be read, so
            // neither case can pass as a chip that costs nothing. A readable but empty list stays
            // true with a cost of 0.
            bool onlyFire = pairs.has_value();
            for (auto [id, count] : pairs.value_or(std::vector<std::pair<long long, long long>>{})) {
                onlyFire = onlyFire && id == Define::DB_EX_ITEM_ID_FIRE;
                // Several fire entries are added up before the limit is applied: 4 and 5 make 9
                // and pass, 5 and 5 do not. The 9 comes from three kills with 3 materials each.
                fire += count;
            }
            itemOk = items.IntOr0(row, "slotId") == 1 && items.IntOr0(row, "releaseFlg") == 1 && onlyFire &&
                     fire <= 9;
        }
        Start(itemOk,
              "ItemChipTransaction: item slot 1 alone holds a created chip that 9 fire materials pay for");

        const GameDataSourceTable& shop = T("ShopCoinMaster");
        // The first two rows are checked by position, so sorting the shop table differently can
        // break this rule even though no entry is lost. The row count is tested before either row
        // is read.
        bool shopOk = shop.RowCount() >= 2 && shop.IntOr0(0, "itemId") == Define::DB_EX_ITEM_ID_AUTO_SELL &&
                      shop.IntOr0(1, "itemId") == Define::DB_EX_ITEM_ID_LEVELUP;
        Start(shopOk, "ShopCoinMaster: the auto-sell entry first, then the entry of item 2");
    }

    const GameDataSource& mSource;
    const std::set<std::string>& mBaseKeys;
    // Findings in the order in which the passes ran. Run returns a copy of this list.
    std::vector<GameDataFault> mFaults;
    // Filled by Keys on the first request for a table and never refreshed, which is right only as
    // long as the source does not change during the run.
    std::map<std::string, Ids> mKeys;
};

} // namespace

std::vector<GameDataFault> GameDataChecker::Check(const GameDataSource& source,
                                                  const std::set<std::string>& baseTextKeys) {
    // The temporary Checker lives until the end of this statement, so its references to both
    // arguments stay valid for the whole run.
    return Checker(source, baseTextKeys).Run();
}

// Takes the part before the first tab of each line: "A", tab, "x" gives the key "A". Lines without
// a tab are ignored, repeated keys collapse, and the last line counts even without a closing
// newline.
std::set<std::string> GameDataChecker::KeysOfLanguageTable(std::string_view text) {
    std::set<std::string> keys;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        std::string_view line =
            text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        std::size_t tab = line.find('\t');
        if (tab != std::string_view::npos) {
            keys.emplace(line.substr(0, tab));
        }
        if (end == std::string_view::npos) {
            break;
        }
        start = end + 1;
    }
    return keys;
}

const std::vector<int>& GameDataChecker::QuestDropClasses() {
    // Every class of the quest battles' level table, from "1" at level 0 up to "27" at level 1945.
    static const std::vector<int> classes = [] {
        // Built once, at the first call, and then shared, so the returned reference stays valid.
        // CheckDropClasses demands droppable equipment for each of these 27 classes, so extending
        // the range also raises what the equipment table must contain.
        std::vector<int> all;
        for (int cls = 1; cls <= 27; ++cls) {
            all.push_back(cls);
        }
        return all;
    }();
    return classes;
}
