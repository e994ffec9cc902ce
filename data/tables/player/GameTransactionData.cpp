/*
 * Maps the game-state record to its columns and does the arithmetic on its experience and daily
 * counters. The counters live only as text in questLimitedFlgs: a get parses that text, and a set
 * parses it, changes one position and rebuilds the whole string. The changes stay in the record
 * until a table writes it.
 */
#include "data/tables/player/GameTransactionData.h"

#include "engine/core/Debug.h"
#include "engine/core/GameError.h"
#include "foundation/NumUtil.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <vector>

const TableSchema<GameTransactionData>& GameTransactionData::Schema() {
    // Built once, on the first call. Each entry pairs a column with the member that holds it, so a
    // field without an entry is not filled by PutData.
    static const TableSchema<GameTransactionData> schema(
        "GameTransaction", COL_ID,
        {
            {COL_ID, &GameTransactionData::id},
            {COL_EXP, &GameTransactionData::exp},
            {COL_NAME, &GameTransactionData::name},
            {COL_LEVEL, &GameTransactionData::level},
            {COL_MAXLEVEL, &GameTransactionData::maxLevel},
            {COL_LEVELUPPOINT, &GameTransactionData::levelUpPoint},
            {COL_FAME, &GameTransactionData::fame},
            {COL_STAMINA, &GameTransactionData::stamina},
            {COL_REINCARNATIONNUM, &GameTransactionData::reincarnationNum},
            {COL_LASTFINISHDATE, &GameTransactionData::lastFinishDate},
            {COL_lastLoginBonusDate, &GameTransactionData::lastLoginBonusDate},
            {COL_TOTALPLAYTIME, &GameTransactionData::totalPlayTime},
            {COL_TOTALLOGINDATE, &GameTransactionData::totalLoginDate},
            {COL_ELAPSEDSECONDS, &GameTransactionData::elapsedSeconds},
            {COL_QUESTDATE, &GameTransactionData::questDate},
            {COL_QUESTTIMEZONEFLGS, &GameTransactionData::questTimezoneFlgs},
            {COL_QUESTLIMITEDFLGS, &GameTransactionData::questLimitedFlgs},
            {COL_TUTORIALFINISHDATE, &GameTransactionData::tutorialFinishDate},
            {COL_VELTRACEFLGS, &GameTransactionData::veltraceFlgs},
            {COL_EACHFLGS, &GameTransactionData::eachFlgs},
        });
    return schema;
}

void GameTransactionData::PutData(const DataRow& row) { Schema().Read(row, *this); }

void GameTransactionData::DebugPrint() const { engine::Debug::Log(Schema().DebugLine(*this)); }

namespace {

// Splits the text at the dots and keeps every position, so a bad piece does not shift the ones
// after it: "3.x.5" and "3..5" both give 3, 0, 5.
std::vector<int> ParseCounters(const std::string& text) {
    std::vector<int> counters;
    std::size_t start = 0;
    // The bound includes text.size() so that an empty piece after a final dot counts too: "3."
    // gives 3, 0.
    while (start <= text.size()) {
        std::size_t end = text.find('.', start);
        if (end == std::string::npos) {
            end = text.size();
        }
        int value = 0;
        const char* first = text.data() + start;
        const char* last = text.data() + end;
        // The whole piece must be a number, so "12a" becomes 0 and not 12. An empty piece or one
        // too large for int passes this test, but from_chars then leaves value at its initial 0.
        if (std::from_chars(first, last, value).ptr != last) {
            value = 0;
        }
        counters.push_back(value);
        start = end + 1;
    }
    // The loop runs once even for an empty text and adds a single 0, which is removed here so that
    // no text means no counters.
    if (text.empty()) {
        counters.clear();
    }
    return counters;
}

// Has to run before the casts to size_t, where -1 would become the largest value and reach far
// outside the vector.
void RequireIndex(int index) {
    if (index < 0) {
        throw engine::ArgumentError("questLimitedFlgs has no position " + std::to_string(index));
    }
}

} // namespace

void GameTransactionData::AddExp(int64_t add) { exp = NumUtil::AddNum(exp, add); }

void GameTransactionData::SubExp(int64_t sub) {
    // The negation of the smallest value would overflow; it saturates like every other sum.
    AddExp(sub == std::numeric_limits<int64_t>::min() ? std::numeric_limits<int64_t>::max() : -sub);
}

int GameTransactionData::GetQuestLimitedFlg(int index) const {
    RequireIndex(index);
    std::vector<int> counters = ParseCounters(questLimitedFlgs);
    return static_cast<std::size_t>(index) < counters.size() ? counters[static_cast<std::size_t>(index)] : 0;
}

// With the text "1.2", index 3 and value 7, the list is padded to ten entries and stored as
// "1.2.0.7.0.0.0.0.0.0".
void GameTransactionData::SetQuestLimitedFlg(int index, int value) {
    RequireIndex(index);
    std::vector<int> counters = ParseCounters(questLimitedFlgs);
    // Ten is a minimum and not a limit: index 12 gives 13 entries, and a longer stored list is not
    // cut.
    std::size_t size = std::max<std::size_t>(QUEST_LIMITED_FLG_NUM, static_cast<std::size_t>(index) + 1);
    if (counters.size() < size) {
        counters.resize(size, 0);
    }
    counters[static_cast<std::size_t>(index)] = value;
    std::string text;
    for (std::size_t i = 0; i < counters.size(); ++i) {
        text += (i == 0 ? "" : ".") + std::to_string(counters[i]);
    }
    // Pieces that could not be read were parsed as 0, so from here on they are stored as 0.
    questLimitedFlgs = std::move(text);
}
