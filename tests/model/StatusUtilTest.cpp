/*
 * Checks the status arithmetic, labels and weighted draws of StatusUtil. The plain value tests
 * pass hand-built kinds straight in; the fixture tests go through a small master database, shared
 * by the suite, so that lookups by id run as well. Draws come from a script filled in advance, and
 * a number outside the permitted range throws, which lets the tests pin both the winners and the
 * exact total of the weights. Many expectations follow from the rows seeded in SetUpTestSuite, so
 * changing a weight or range there shifts them.
 */
#include "model/StatusUtil.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/MyDatabase.h"
#include "data/sqlite/SqliteDatabase.h"
#include "data/tables/master/ScratchDatabase.h"
#include "data/tables/master/MaterialMasterData.h"
#include "data/tables/master/MemberMasterData.h"
#include "data/tables/master/NicknameMasterData.h"
#include "data/tables/master/OptionMasterData.h"
#include "data/tables/master/SkillChipCustomizeMasterData.h"
#include "data/tables/master/SkillChipMasterData.h"
#include "data/tables/master/StatusKindMasterData.h"
#include "data/tables/master/TextMasterData.h"
#include "engine/core/GameError.h"
#include "engine/platform/Random.h"
#include "foundation/TextManager.h"

namespace {

// The last flag decides whether rank, level, limit and grade change the value at all. The positive
// flag tells whether a higher value is good for the holder, which decides when option labels turn
// grey.
StatusKindMasterData Kind(int id, int nameId, int descriptionId, int kind, bool positive, bool correctAble) {
    StatusKindMasterData data;
    data.id = id;
    data.nameId = nameId;
    data.descriptionId = descriptionId;
    data.kind = kind;
    data.positiveFlg = positive;
    data.correctAbleFlg = correctAble;
    return data;
}

// Builds one row of the draw table. A range may run downward, with minValue above maxValue, and
// realCorrect multiplies the value drawn from it.
OptionMasterData Option(int statusKindId, int minValue, int maxValue, int realCorrect, int weight) {
    OptionMasterData data;
    data.statusKindId = statusKindId;
    data.minValue = minValue;
    data.maxValue = maxValue;
    data.dispCorrect = 1;
    data.realCorrect = realCorrect;
    data.weight = weight;
    return data;
}

// Serves the tables where a draw needs just id and weight; the other columns keep their defaults.
template <class Row>
Row Weighted(int id, int weight) {
    Row row;
    row.id = id;
    row.weight = weight;
    return row;
}

// A small master database in a temporary folder, opened as the game's database, and a scripted
// random source. With no text table loaded, a text key reads as itself, so the fixture's keys
// are the display names.
class StatusUtilTest : public ::testing::Test {
protected:
    // Runs once for the suite, so the tests share these rows and must not change them.
    static void SetUpTestSuite() {
        sScratch = std::make_unique<ScratchDatabase>(
            "status-util", std::vector<const TableSchemaBase*>{
                               &StatusKindMasterData::Schema(), &TextMasterData::Schema(),
                               &OptionMasterData::Schema(), &MaterialMasterData::Schema(),
                               &NicknameMasterData::Schema(), &SkillChipCustomizeMasterData::Schema(),
                               &MemberMasterData::Schema(), &SkillChipMasterData::Schema()});
        SqliteDatabase& db = sScratch->Db();

        // The description id picks the label format: 5251 is name and number, 5252 adds a percent
        // sign, 5253 and 5254 add the units for times and seconds, and 5255 shows the name alone.
        // Kind 7 points to 5260, which has no format, for the test that expects a throw.
        Insert(db, {Kind(1, 9001, 5251, 1, true, true), Kind(3, 9003, 5251, 1, true, true),
                    Kind(21, 9021, 5252, 3, true, true), Kind(61, 9061, 5254, 4, false, false),
                    Kind(62, 9062, 5253, 1, true, false), Kind(66, 9066, 5252, 3, true, false),
                    Kind(104, 9104, 5251, 2, true, false), Kind(131, 9131, 5255, 5, false, false),
                    Kind(7, 9007, 5260, 1, true, false), Kind(8, 9008, 5251, 1, true, false)});
        std::vector<TextMasterData> texts;
        for (const auto& [id, name] : std::vector<std::pair<int, std::string>>{{9001, "体力"},
                                                                               {9003, "腕力"},
                                                                               {9021, "毒耐性"},
                                                                               {9061, "攻撃間隔"},
                                                                               {9062, "攻撃回数"},
                                                                               {9066, "会心率"},
                                                                               {9104, "追加素材"},
                                                                               {9131, "常時暗闇"},
                                                                               {9007, "壊れた書式"},
                                                                               {9008, "{1}の力"}}) {
            TextMasterData text;
            text.id = id;
            text.define = name;
            texts.push_back(text);
        }
        Insert(db, texts);
        // The weights add up to 1100, the total behind the draw numbers below. The interval range
        // runs from 20 down to 5 on purpose.
        Insert(db, {Option(1, 10, 50, 1, 200), Option(3, 1, 10, 2, 800), Option(61, 20, 5, 1, 100)});
        // Material 12 weighs nothing and must never be drawn, although it sits between two that
        // can be.
        Insert(db, {Weighted<MaterialMasterData>(11, 3), Weighted<MaterialMasterData>(12, 0),
                    Weighted<MaterialMasterData>(13, 2)});
        // Ids 125 and 126 lie on the two sides of the border between first and second name parts,
        // so a border moved by one would change the sums of both draws.
        Insert(db, {Weighted<NicknameMasterData>(37, 1), Weighted<NicknameMasterData>(125, 3),
                    Weighted<NicknameMasterData>(126, 2), Weighted<NicknameMasterData>(140, 2)});
        Insert(db,
               {Weighted<SkillChipCustomizeMasterData>(1, 5), Weighted<SkillChipCustomizeMasterData>(2, 5)});
        // Member 7 leads to chip 55, the path that the skill chip test follows.
        MemberMasterData member;
        member.id = 7;
        member.chipId = 55;
        Insert(db, {member});
        SkillChipMasterData chip;
        chip.id = 55;
        chip.specValue = 40;
        Insert(db, {chip});

        sScratch->OpenAsGameDatabase();
        // Drops texts loaded earlier, since those could replace the keys that the labels are
        // compared with.
        TextManager::Reset();
    }

    static void TearDownTestSuite() { sScratch.reset(); }

    void SetUp() override { mScript = &engine::Random::UseScripted(); }
    // Gives the global random source back, so that later tests do not draw from a leftover script.
    void TearDown() override { engine::Random::UseDefaultSource(); }

    template <class Row>
    static void Insert(SqliteDatabase& db, const std::vector<Row>& rows) {
        for (const Row& row : rows) {
            db.ExecuteNonQuery(Row::Schema().ReplaceSql(), Row::Schema().Values(row));
        }
    }

    // A braced list cannot deduce a vector parameter, so this overload accepts it and passes a
    // real vector on. That argument matches the other overload, so the call does not recurse.
    template <class Row>
    static void Insert(SqliteDatabase& db, std::initializer_list<Row> rows) {
        Insert(db, std::vector<Row>(rows));
    }

    static inline std::unique_ptr<ScratchDatabase> sScratch;
    // Points to the current script. A test that installs a new one midway must assign it here too,
    // or its pushes go to the old one.
    engine::ScriptedRandom* mScript = nullptr;
};

// Checks the growth steps one by one from a base of 100. Level adds half a point per step and then
// a tenth of the result per level, each limit step adds five percent rounded up, and the total is
// rounded up at the end.
TEST(StatusUtilValues, GrowingKindFollowsLevelLimitRankAndGrade) {
    // One kind with the flat level and limit steps and one without them. The table below keeps
    // pointers to both, so they have to outlive it.
    const StatusKindMasterData str = Kind(3, 0, 5251, 1, true, true);
    const StatusKindMasterData resist = Kind(21, 0, 5252, 3, true, true);
    struct Case {
        const StatusKindMasterData* data;
        int base, rank, level, limit, grade;
        Decimal coef;
        Decimal expected;
    };
    const std::vector<Case> cases{
        {&str, 100, 0, 0, 0, 0, 1, 100},
        {&str, 100, 0, 10, 0, 0, 1, 210}, // 100 + 5, then + ceil(105 · 0.1 · 10)
        {&str, 100, 0, 0, 2, 0, 1, 155},  // 100 + 40 → 147 → 155 (ceil 7.35)
        {&str, 100, 3, 0, 0, 50, 1, 180}, // rank and grade both from 100
        {&str, 100, 0, 1, 0, 0, 1, 112},  // 100.5 + ceil(10.05) = 111.5, then up
        {&str, 100, 0, 0, 0, 0, Decimal::FromParts(15, 1, false), 150},
        {&resist, 100, 0, 10, 0, 0, 1, 200}, // no level steps outside hp…avoid and fixDamage
        {&resist, 100, 0, 0, 1, 0, 1, 105},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StatusUtil::GetRawStatusValue(*c.data, c.base, c.rank, c.level, c.limit, c.grade, c.coef),
                  c.expected)
            << "id " << c.data->id << " base " << c.base << " rank " << c.rank << " level " << c.level
            << " limit " << c.limit << " grade " << c.grade;
    }
    // Rank 3 is accepted above, but rank 4 is refused for a kind that grows.
    EXPECT_THROW(StatusUtil::GetRawStatusValue(str, 100, 4, 0, 0, 0), engine::ArgumentError);
}

TEST(StatusUtilValues, FixedKindIsOnlyScaledAndRoundedUp) {
    const StatusKindMasterData fixed = Kind(62, 0, 5253, 1, true, false);
    // Rank, level, limit and grade are passed but must have no effect: 7 · 1.5 = 10.5 becomes 11.
    EXPECT_EQ(StatusUtil::GetRawStatusValue(fixed, 7, 3, 50, 2, 40, Decimal::FromParts(15, 1, false)), 11);
    // Rounding up means towards the larger number, not away from zero, so -10.5 becomes -10.
    EXPECT_EQ(StatusUtil::GetRawStatusValue(fixed, -7, 0, 0, 0, 0, Decimal::FromParts(15, 1, false)), -10);
    // Any rank is accepted when nothing grows.
    EXPECT_EQ(StatusUtil::GetRawStatusValue(fixed, 7, 9, 0, 0, 0), 7);
}

// Rules and labels may scale the same stored number differently. Kind 3 turns 2500 into 0.25 for
// the rules and 25 for the label, kind 2 divides by a hundred for the label only, and kind 4 does
// so for both.
TEST(StatusUtilValues, ScalingForRulesAndForLabelsByKind) {
    struct Case {
        int kind, base;
        Decimal app, label;
    };
    const std::vector<Case> cases{
        {1, 150, 150, 150},
        {2, 150, 150, Decimal::FromParts(15, 1, false)},
        {3, 2500, Decimal::FromParts(25, 2, false), 25},
        {4, 150, Decimal::FromParts(15, 1, false), Decimal::FromParts(15, 1, false)},
        {5, 150, 150, 150},
    };
    for (const auto& c : cases) {
        // The kind is built as one that does not grow, so what remains is the scaling.
        const StatusKindMasterData data = Kind(62, 0, 5251, c.kind, true, false);
        EXPECT_EQ(StatusUtil::GetStatusValueForApp(data, c.base, 0, 0, 0, 0), c.app) << "kind " << c.kind;
        EXPECT_EQ(StatusUtil::GetOpstionStatusValueForApp(data, c.base), c.app) << "kind " << c.kind;
        EXPECT_EQ(StatusUtil::GetStatusValueForLabel(data, c.base, 0, 0, 0, 0), c.label) << "kind " << c.kind;
    }
}

TEST_F(StatusUtilTest, IdOverloadsReadTheStatusKind) {
    EXPECT_EQ(StatusUtil::GetStatusValueForApp(61, 150, 0, 0, 0, 0), Decimal::FromParts(15, 1, false));
    EXPECT_EQ(StatusUtil::GetOpstionStatusValueForApp(66, 2500), Decimal::FromParts(25, 2, false));
    EXPECT_EQ(StatusUtil::GetStatusValueForLabel(66, 2500, 0, 0, 0, 0), 25);
    // Growth must also work through the lookup: this is the level 10 case of the raw value test,
    // with the same 210.
    EXPECT_EQ(StatusUtil::GetStatusValueForApp(3, 100, 0, 10, 0, 0), 210);
    // No kind has id 999, and a missing row must throw rather than count as zero.
    EXPECT_THROW(StatusUtil::GetStatusValueForApp(999, 1, 0, 0, 0, 0), engine::GameError);
}

TEST_F(StatusUtilTest, MainLabelsByFormatRow) {
    struct Case {
        int id, base;
        std::string expected;
    };
    // Numbers show at most one decimal and drop a zero one. 1234 is 12.34 and reads 12.3, while
    // 125 is 1.25 and reads 1.3.
    const std::vector<Case> cases{
        {1, 100, "体力 100"},       {104, 150, "追加素材 1.5"},  {66, 2500, "会心率 25%"},
        {66, 1234, "会心率 12.3%"}, {66, 1235, "会心率 12.4%"}, // halves away from zero
        {62, 2, "攻撃回数 2回"},    {61, 150, "攻撃間隔 1.5秒"}, {61, 125, "攻撃間隔 1.3秒"},
        {131, 1, "常時暗闇"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StatusUtil::GetStatusLabel(c.id, c.base, 0, 0, 0, 0), c.expected) << c.id << " " << c.base;
    }
    EXPECT_EQ(StatusUtil::GetStatusLabel(3, 100, 0, 10, 0, 0), "腕力 210");
    // Id 0 means no status and gives an empty label without a lookup error.
    EXPECT_EQ(StatusUtil::GetStatusLabel(0, 100, 0, 10, 0, 0), "");
    // Braces in a name from the data are text, not a placeholder.
    EXPECT_EQ(StatusUtil::GetStatusLabel(8, 3, 0, 0, 0, 0), "{1}の力 3");
}

// Grey depends on the positive flag of the kind. Where more is good, just values below zero are
// grey; where less is good, zero and above are grey and values below zero stay plain.
TEST_F(StatusUtilTest, OptionLabelsSignTheValueAndGreyWhatWorksAgainstTheHolder) {
    struct Case {
        int id, base;
        std::string expected;
    };
    const std::vector<Case> cases{
        {3, 5, "腕力 +5"},
        {3, 0, "腕力 0"},
        {3, -5, "<color=#aaa>腕力 -5</color>"},
        {66, 1235, "会心率 +12.4%"},
        {66, 4, "会心率 0%"}, // rounds to zero: the zero section, no sign
        {66, -25, "<color=#aaa>会心率 -0.3%</color>"},
        {62, 1, "攻撃回数 +1回"},
        {62, 0, "攻撃回数 0回"},
        // A shorter attack interval is good: negative is plain, zero and positive are grey.
        {61, -15, "攻撃間隔 -0.2秒"},
        {61, 20, "<color=#aaa>攻撃間隔 +0.2秒</color>"},
        {61, 0, "<color=#aaa>攻撃間隔 0秒</color>"},
        {131, 1, "<color=#aaa>常時暗闇</color>"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StatusUtil::GetOptionStatusLabel(c.id, c.base), c.expected) << c.id << " " << c.base;
    }
    // Main labels are never grey.
    EXPECT_EQ(StatusUtil::GetStatusLabel(3, -5, 0, 0, 0, 0), "腕力 -5");
    // Passing false for the seventh argument brings the plus sign, and the factor 2 turns 5 into
    // 10.
    EXPECT_EQ(StatusUtil::GetStatusLabel(3, 5, 0, 0, 0, 0, false, 2), "腕力 +10");
}

TEST_F(StatusUtilTest, LabelOfAKindWithoutFormatRowThrows) {
    EXPECT_THROW(StatusUtil::GetStatusLabel(7, 1, 0, 0, 0, 0), engine::GameError);
}

// Ids and values are paired by position and added up in the Status, scaled as for the rules.
TEST_F(StatusUtilTest, OptionListsBecomeAPayloadInOrder) {
    Status status;
    // Str gets 5 and then -2, which makes 3. Id 0 is skipped together with its 9, so the pairs
    // after it stay aligned, and 150 becomes an interval of 1.5.
    StatusUtil::GetBuffStatusFromIdAndValues("3.0.61.3", "5.9.150.-2", status);
    EXPECT_EQ(status.str, 3);
    EXPECT_FLOAT_EQ(status.atkSpeed, 1.5f);
    EXPECT_EQ(status.hp, 0);

    Status fromLists;
    // The negative id is skipped along with its 100, so hp stays out of it and str still gets the
    // 7 at its own position.
    StatusUtil::GetBuffStatusFromIdAndValues(std::vector<int>{-1, 66, 3}, std::vector<int>{100, 2500, 7},
                                             fromLists);
    EXPECT_EQ(fromLists.str, 7);
    EXPECT_EQ(fromLists.criticalRate, 0); // 0.25 truncated into the integer field

    Status empty;
    StatusUtil::GetBuffStatusFromIdAndValues("", "", empty);
    EXPECT_EQ(empty.GetDebugStrings(), "");
}

TEST_F(StatusUtilTest, OptionIdWithoutValueIsADataFault) {
    Status status;
    // The second id has no partner in the value list, and the lists must not be cut to the shorter
    // length.
    EXPECT_THROW(StatusUtil::GetBuffStatusFromIdAndValues("3.61", "5", status), engine::GameError);
}

TEST_F(StatusUtilTest, OptionDrawWalksWeightsInTableOrder) {
    // Weights 200, 800, 100: draws 0–199 give hp, 200–999 str, 1000–1099 the attack interval.
    mScript->Push(199).Push(40).Push(200).Push(9).Push(1099).Push(0);
    const IdAndNumPair hp = StatusUtil::GetOptionIdAndValue({}, 1.0f);
    const IdAndNumPair str = StatusUtil::GetOptionIdAndValue({}, 1.0f);
    const IdAndNumPair interval = StatusUtil::GetOptionIdAndValue(5.0f);
    EXPECT_TRUE(mScript->IsExhausted());
    EXPECT_EQ(hp.mId, 1);
    EXPECT_EQ(hp.mNum, 50);
    EXPECT_EQ(str.mId, 3);
    EXPECT_EQ(str.mNum, 20); // realCorrect 2 times 10
    EXPECT_EQ(interval.mId, 61);
    EXPECT_EQ(interval.mNum, 20); // the range runs downward from 20
}

// An option already present has its weight divided by 20 for each time it occurs, and the total
// shrinks with it. With one str the ranges become 0–199 hp, 200–239 str and 240–339 interval.
TEST_F(StatusUtilTest, RepeatedOptionsAreDamped) {
    struct Case {
        std::vector<int> others;
        int lastDraw;      // the largest draw the lowered total allows
        int drawForSecond; // still str, the damped row
        int drawForThird;  // already the attack interval
    };
    const std::vector<Case> cases{
        {{3}, 339, 239, 240},             // 800 / 20 = 40: total 1100 − 760
        {{3, 3}, 301, 201, 202},          // 40 / 20 = 2: a four-hundredth
        {{3, 0, -4, 999}, 339, 239, 240}, // ids of 0 or less and ids without a row are skipped
    };
    for (const auto& c : cases) {
        // A zero follows each row draw, because picking a row also draws its value.
        mScript->Push(c.lastDraw).Push(0).Push(c.drawForSecond).Push(0).Push(c.drawForThird).Push(0);
        EXPECT_EQ(StatusUtil::GetOptionIdAndValue(c.others, 1.0f).mId, 61);
        EXPECT_EQ(StatusUtil::GetOptionIdAndValue(c.others, 1.0f).mId, 3);
        EXPECT_EQ(StatusUtil::GetOptionIdAndValue(c.others, 1.0f).mId, 61);
        EXPECT_TRUE(mScript->IsExhausted());
        // One past the lowered total is outside the draw.
        mScript->Push(c.lastDraw + 1);
        EXPECT_THROW(StatusUtil::GetOptionIdAndValue(c.others, 1.0f), engine::RandomScriptError);
        // The refused number must not reach the next case, so a new script takes over.
        mScript = &engine::Random::UseScripted();
    }
}

TEST_F(StatusUtilTest, SeveralOptionsSeeTheEarlierOnesDamped) {
    // Draw 1 over 1100 gives str; draw 2 over 340 the attack interval; draw 3 over 245
    // (str at 40, the interval at 5) the interval again.
    mScript->Push(500).Push(9).Push(339).Push(15).Push(244).Push(0);
    const std::vector<IdAndNumPair> pairs = StatusUtil::GetOptionIdAndValues(3, 1.0f);
    EXPECT_TRUE(mScript->IsExhausted());
    ASSERT_EQ(pairs.size(), 3u);
    EXPECT_EQ(pairs[0].mId, 3);
    EXPECT_EQ(pairs[0].mNum, 20);
    EXPECT_EQ(pairs[1].mId, 61);
    EXPECT_EQ(pairs[1].mNum, 5);
    EXPECT_EQ(pairs[2].mId, 61);
    EXPECT_EQ(pairs[2].mNum, 20);
}

// The draw counts from min towards max, whichever is larger, and the result is multiplied by the
// correction. The coefficient shortens the range from the far end: half of 1 to 10 leaves 5
// values, so draw 4 gives 5 and draw 5 is already outside.
TEST_F(StatusUtilTest, OptionValueOverItsRange) {
    struct Case {
        int min, max, correct;
        float coef;
        int draw;
        int expected;
        int firstOutside; // the smallest draw outside the range count
    };
    const std::vector<Case> cases{
        {1, 10, 1, 1.0f, 0, 1, 10},  {1, 10, 1, 1.0f, 9, 10, 10},       {10, 1, 1, 1.0f, 0, 10, 10},
        {10, 1, 1, 1.0f, 9, 1, 10},  {1, 10, 1, 0.5f, 4, 5, 5},         // the half nearest to min
        {1, 10, 3, 2.0f, 9, 30, 10},                                    // coefficient capped at 1
        {5, 5, 2, 1.0f, 0, 10, 1},   {1, 10, 1, 7.0f / 30.0f, 2, 3, 3}, // class 7: ceil(2.333…) in float
    };
    for (const auto& c : cases) {
        mScript->Push(c.draw);
        EXPECT_EQ(StatusUtil::GetOptionValue(c.min, c.max, c.correct, c.coef), c.expected)
            << c.min << ".." << c.max << " coef " << c.coef;
        // Checking the first refused number fixes the size of the range, which the accepted draw
        // alone would leave open.
        mScript->Push(c.firstOutside);
        EXPECT_THROW(StatusUtil::GetOptionValue(c.min, c.max, c.correct, c.coef), engine::RandomScriptError)
            << c.min << ".." << c.max << " coef " << c.coef;
        mScript = &engine::Random::UseScripted();
    }
    mScript->Push(9);
    // The overload by id reads the range 1 to 10 and the correction 2 from the str row, so draw 9
    // gives 10 · 2.
    EXPECT_EQ(StatusUtil::GetOptionValue(3), 20);
    EXPECT_TRUE(mScript->IsExhausted());
    EXPECT_THROW(StatusUtil::GetOptionValue(999), engine::GameError);
}

TEST_F(StatusUtilTest, MaterialNicknameAndCustomizeDraws) {
    // Materials weigh 3, 0, 2; nickname first parts 1, 3 and second parts 2, 2; customizations 5, 5.
    mScript->Push(0).Push(2).Push(3).Push(4);
    EXPECT_EQ(StatusUtil::GetEquipMaterialId(), 11);
    EXPECT_EQ(StatusUtil::GetEquipMaterialId(), 11);
    EXPECT_EQ(StatusUtil::GetEquipMaterialId(), 13);
    EXPECT_EQ(StatusUtil::GetEquipMaterialId(), 13);

    // First parts split the draws at 1 and second parts at 2, so these four numbers sit around the
    // two borders.
    mScript->Push(0).Push(1).Push(1).Push(2);
    EXPECT_EQ(StatusUtil::GetEquipNicknameId(1), 37);
    EXPECT_EQ(StatusUtil::GetEquipNicknameId(1), 125);
    EXPECT_EQ(StatusUtil::GetEquipNicknameId(2), 126);
    EXPECT_EQ(StatusUtil::GetEquipNicknameId(2), 140);

    // The first part is drawn first.
    mScript->Push(3).Push(2);
    // The second part counts thousands: 140 · 1000 + 125.
    EXPECT_EQ(StatusUtil::GetEquipNicknameId(), 140125);

    // 4 is the last draw of customization 1, and 5 is the first of customization 2.
    mScript->Push(4).Push(5);
    EXPECT_EQ(StatusUtil::GetSkillCustomizeId(), 1);
    EXPECT_EQ(StatusUtil::GetSkillCustomizeId(), 2);
    EXPECT_TRUE(mScript->IsExhausted());

    // The sums bound each draw: one past them is outside.
    mScript->Push(5);
    EXPECT_THROW(StatusUtil::GetEquipMaterialId(), engine::RandomScriptError);
    mScript = &engine::Random::UseScripted();
    mScript->Push(4);
    EXPECT_THROW(StatusUtil::GetEquipNicknameId(2), engine::RandomScriptError);
    mScript = &engine::Random::UseScripted();
    mScript->Push(10);
    EXPECT_THROW(StatusUtil::GetSkillCustomizeId(), engine::RandomScriptError);
}

TEST(StatusUtilNickname, UnionAndSplit) {
    // The first part fills the lower three digits, so 12 · 1000 + 34 = 12034. Splitting returns
    // the first part before the second.
    EXPECT_EQ(StatusUtil::UnionNicknameIds(34, 12), 12034);
    EXPECT_EQ(StatusUtil::SplitNicknameId(12034), (std::array<int, 2>{34, 12}));
    EXPECT_EQ(StatusUtil::SplitNicknameId(140037), (std::array<int, 2>{37, 140}));
    EXPECT_EQ(StatusUtil::SplitNicknameId(0), (std::array<int, 2>{0, 0}));
}

// Turns a member into the skill chip that the member brings along. The chip id comes from the
// member master row, and rank, level, limit and grade are copied from the member.
TEST_F(StatusUtilTest, MemberSkillChipIsAnUnsavedRowBesideThePlayersSlots) {
    MemberTransactionData member;
    member.id = 4;
    member.memberId = 7;
    member.rank = 2;
    member.level = 30;
    member.levelLimit = 1;
    member.grade = 3;
    member.gradeValue = 12;
    member.slotId = 2;
    const SkillChipTransactionData chip = StatusUtil::GetSkillDataFromMemberData(member);
    // Id 0 marks a row that is not stored, so the member id 4 must not slip in here.
    EXPECT_EQ(chip.id, 0);
    EXPECT_EQ(chip.chipId, 55);
    EXPECT_EQ(chip.rank, 2);
    EXPECT_EQ(chip.level, 30);
    EXPECT_EQ(chip.levelLimit, 1);
    EXPECT_EQ(chip.grade, 3);
    EXPECT_EQ(chip.gradeValue, 12);
    EXPECT_EQ(chip.customizeId, 0);
    // Member slot 2 becomes chip slot 5, which keeps it apart from the slots of the player.
    EXPECT_EQ(chip.slotId, 5);
    EXPECT_EQ(chip.registerDate, "");
    // Asserted first, because the lines below read through the optional. The master row has to be
    // attached already, so that callers need no lookup of their own.
    ASSERT_TRUE(chip.masterData.has_value());
    EXPECT_EQ(chip.masterData->id, 55);
    EXPECT_EQ(chip.masterData->specValue, 40);
}

} // namespace
