/*
 * Checks how a character's status is put together from level, worn equipment, chips, party members
 * and talents, and how CharaStatusHolder recomputes it and tells its listeners. Tests on a plain
 * CharaStatus make changes, then call Reset and SetStatus before reading the result. Tests on the
 * holder make changes and call its Reset, or let Init load the rows from a scratch database. The
 * holder is shared by the whole process, so TearDown has to strip it after each test.
 */
#include "model/combat/CharaStatus.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "data/MyDatabase.h"
#include "data/sqlite/SqliteDatabase.h"
#include "data/tables/master/ScratchDatabase.h"
#include "data/tables/master/EquipItemMasterData.h"
#include "data/tables/master/EquipItemSubSpecMasterData.h"
#include "data/tables/player/EquipItemTransactionData.h"
#include "data/tables/player/GameTransactionData.h"
#include "data/tables/master/MaterialMasterData.h"
#include "data/tables/master/MemberMasterData.h"
#include "data/tables/player/MemberTransactionData.h"
#include "data/tables/master/NicknameMasterData.h"
#include "data/tables/master/PassiveSkillMasterData.h"
#include "data/tables/player/PassiveSkillTransactionData.h"
#include "data/tables/master/SkillChipMasterData.h"
#include "data/tables/player/SkillChipTransactionData.h"
#include "data/tables/master/StatusKindMasterData.h"
#include "engine/core/Debug.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameError.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "foundation/Log.h"
#include "engine/platform/Random.h"
#include "model/combat/BattleAction.h"
#include "model/combat/CharaStatusHolder.h"
#include "model/combat/CharaStatusHolderListener.h"
#include "model/combat/MemberStatus.h"
#include "model/items/NowEquipItemDataAdapter.h"

namespace {

// The animation id is derived from the item id, so item 102 gets 142 and a test can tell which
// weapon an attack came from.
EquipItemMasterData EquipMaster(int id, int kind, int specKind, int specValue, int fixedOptionId,
                                int fixedOptionValue) {
    EquipItemMasterData m;
    m.id = id;
    m.kind = kind;
    m.animId = 40 + id;
    m.specKind = specKind;
    m.specValue = specValue;
    m.fixedOptionId = fixedOptionId;
    m.fixedOptionValue = fixedOptionValue;
    return m;
}

// Status kinds 1 to 6 and 121 read plainly, 61 in hundredths of a second.
class CharaStatusTest : public ::testing::Test {
protected:
    void SetUp() override {
        mScratch = std::make_unique<ScratchDatabase>(
            "chara-status",
            std::vector<const TableSchemaBase*>{
                &StatusKindMasterData::Schema(), &MaterialMasterData::Schema(), &NicknameMasterData::Schema(),
                &EquipItemMasterData::Schema(), &EquipItemSubSpecMasterData::Schema(),
                &EquipItemTransactionData::Schema(), &SkillChipMasterData::Schema(),
                &SkillChipTransactionData::Schema(), &MemberMasterData::Schema(),
                &MemberTransactionData::Schema(), &PassiveSkillMasterData::Schema(),
                &PassiveSkillTransactionData::Schema(), &GameTransactionData::Schema()});
        {
            // The rows are written through the scratch handle before the file is opened as the
            // game database.
            SqliteDatabase& db = mScratch->Db();
            for (int id : {1, 2, 3, 4, 5, 6, 121}) {
                StatusKindMasterData kind;
                kind.id = id;
                kind.kind = 1;
                Insert(db, kind);
            }
            StatusKindMasterData speed;
            speed.id = 61;
            speed.kind = 4;
            Insert(db, speed);

            // The two lists differ on purpose: the A list would add 100 to status 1, the B list
            // adds 11 to status 5. The armour below is expected to use B.
            MaterialMasterData material;
            material.id = 5;
            material.optionIdsA = "1";
            material.optionValuesA = "100";
            material.optionIdsB = "5";
            material.optionValuesB = "11";
            Insert(db, material);
            // Nicknames 37 and 125 are the two parts that the armour's nicknameId combines.
            NicknameMasterData first;
            first.id = 37;
            first.optionIds = "6";
            first.optionValues = "13";
            Insert(db, first);
            NicknameMasterData second;
            second.id = 125;
            second.optionIds = "1.3";
            second.optionValues = "20.2";
            Insert(db, second);
        }
        mScratch->OpenAsGameDatabase();
        // Scripted draws make the random part of a member's damage predictable.
        mScript = &engine::Random::UseScripted();
    }

    // Listeners are cleared first because the probes were locals of the test and are already gone
    // when the holder is reset below.
    void TearDown() override {
        // The holder lives for the process: leave its character bare for the next test.
        CharaStatusHolder::ClearEventListener();
        for (int kind = 1; kind <= CharaStatus::EQUIP_KIND_NUM; ++kind)
            CharaStatusHolder::NoticeSink().TakeOffEquipItem(kind);
        for (int slot = 1; slot <= CharaStatus::SKILL_CHIP_SLOT_NUM; ++slot)
            CharaStatusHolder::NoticeSink().TakeOffSkillChip(slot);
        for (int slot = 1; slot <= CharaStatus::MEMBER_SLOT_NUM; ++slot)
            CharaStatusHolder::NoticeSink().TakeOffPartyMember(slot);
        CharaStatusHolder::Reset();
        CharaStatusHolder::ClearEventListener();
        engine::Random::UseDefaultSource();
        mScratch.reset();
    }

    // Takes an explicit database, which SetUp needs before the game database is open.
    template <class Row>
    static void Insert(SqliteDatabase& db, const Row& row) {
        db.ExecuteNonQuery(Row::Schema().ReplaceSql(), Row::Schema().Values(row));
    }

    // For use in test bodies, where the scratch file is already the game database.
    template <class Row>
    void Insert(const Row& row) {
        Insert(*MyDatabase::Instance().GetDb(), row);
    }

    // A body armour with every source of options: fixed option str 7, own option vit 9, the
    // material's body list (hit 11), and the two nickname parts (avoid 13; hp 20 and str 2).
    static EquipItemTransactionData Armour() {
        EquipItemTransactionData row;
        row.id = 8;
        row.itemId = 201;
        row.optionIds = "4";
        row.optionValues = "9";
        row.materialId = 5;
        // Gives 125037: the remainder by 1000 is the first part, 37, and the quotient the second,
        // 125.
        row.nicknameId = 37 + 1000 * 125;
        row.partsId = 2;
        row.masterData = EquipMaster(201, 2, 1, 40, 3, 7);
        // The sub spec is a second built-in value beside the main one; here it adds 6 mp.
        EquipItemSubSpecMasterData sub;
        sub.itemId = 201;
        sub.specKind = 2;
        sub.specValue = 6;
        row.subSpecData = sub;
        return row;
    }

    // The master's main value goes to str, and its fixed option 61 gives the attack speed in
    // hundredths, so 80 reads as 0.8. The item id is 100 + id.
    static EquipItemTransactionData Weapon(int id, int str, int atkSpeed) {
        EquipItemTransactionData row;
        row.id = id;
        row.itemId = 100 + id;
        row.partsId = 1;
        row.masterData = EquipMaster(100 + id, 1, 3, str, 61, atkSpeed);
        return row;
    }

    std::unique_ptr<ScratchDatabase> mScratch;
    engine::ScriptedRandom* mScript = nullptr;
};

// The baseline for the other sums in this file: a level is worth 30 hp, 10 mp and 5 points each of
// str, vit, hit and avoid.
TEST_F(CharaStatusTest, LevelOneWithNothingWorn) {
    CharaStatus chara;
    chara.ChangeLevel(1);
    chara.Reset();
    chara.SetStatus(true);
    const Status s = chara.GetStatus();
    EXPECT_EQ(s.hp, 30);
    EXPECT_EQ(s.mp, 10);
    EXPECT_EQ(s.str, 5);
    EXPECT_EQ(s.vit, 5);
    EXPECT_EQ(s.hit, 5);
    EXPECT_EQ(s.avoid, 5);
    EXPECT_FLOAT_EQ(s.atkSpeed, 1.0f);
    EXPECT_EQ(s.atkNum, 1);
    EXPECT_EQ(s.criticalRate, 300);
    EXPECT_FLOAT_EQ(s.criticalDamageRate, 2.0f);
    EXPECT_EQ(s.silentAtkRate, -10000000);
    EXPECT_EQ(s.panicAtkRate, -10000000);
    EXPECT_EQ(chara.GetNowHp(), 30);
    EXPECT_EQ(chara.GetNowMp(), 10);

    BattleAction action = chara.GetAtkAction();
    EXPECT_EQ(action.GetActorId(), Referee::ActorId::Party);
    EXPECT_EQ(action.GetTargetId(), Referee::TargetId::Opp);
    // With no weapon worn the attack has animation 0.
    EXPECT_EQ(action.GetAnimationId(), 0);
    EXPECT_TRUE(action.IsAttack());
}

// Ids and values are two dotted lists matched by position, so both must keep the same shape. Here
// 3 pairs with 7, 4 with 9, 5 with 11, and so on to the closing 0.
TEST_F(CharaStatusTest, WornOptionsAreListedFixedOwnMaterialNicknames) {
    const auto [ids, values] = CharaStatus::GetEquipOptionLists(Armour());
    EXPECT_EQ(ids, "3.4.5.6.1.3.0");
    EXPECT_EQ(values, "7.9.11.13.20.2.0");

    EquipItemTransactionData plain = Armour();
    plain.optionIds = "";
    plain.optionValues = "";
    plain.materialId = 0;
    plain.nicknameId = 0;
    const auto [plainIds, plainValues] = CharaStatus::GetEquipOptionLists(plain);
    // Sources that give nothing still keep their separators, which leaves two empty entries
    // between the fixed option and the closing 0.
    EXPECT_EQ(plainIds, "3...0");
    EXPECT_EQ(plainValues, "7...0");

    CharaStatus chara;
    chara.ChangeLevel(1);
    chara.ChangeEquipItem(Armour());
    chara.Reset();
    chara.SetStatus(true);
    const Status s = chara.GetStatus();
    // The 90 is made of level, main value and nickname. The material's A list would have raised it
    // to 190.
    EXPECT_EQ(s.hp, 30 + 40 + 20);
    EXPECT_EQ(s.mp, 10 + 6);
    // Status 3 appears twice in the lists, and both entries count: 7 from the fixed option and 2
    // from the nickname.
    EXPECT_EQ(s.str, 5 + 7 + 2);
    EXPECT_EQ(s.vit, 5 + 9);
    EXPECT_EQ(s.hit, 5 + 11);
    EXPECT_EQ(s.avoid, 5 + 13);
}

// Changing an item of a kind already worn replaces it, so str is 5 + 20 = 25 and not 35. Taking it
// off brings back the level's own values.
TEST_F(CharaStatusTest, SlotsAreReplacedAndTakenOff) {
    CharaStatus chara;
    chara.ChangeLevel(1);
    chara.ChangeEquipItem(Weapon(1, 10, 150));
    chara.ChangeEquipItem(Weapon(2, 20, 80));
    chara.Reset();
    chara.SetStatus(false);
    EXPECT_EQ(chara.GetStatus().str, 25);
    // No worn item gives a main attack interval: the default second plus the option's 0.8.
    EXPECT_FLOAT_EQ(chara.GetStatus().atkSpeed, 1.8f);
    // 142 is 40 + item id 102, the second weapon.
    EXPECT_EQ(chara.GetAtkAction().GetAnimationId(), 142);

    chara.TakeOffEquipItem(1);
    chara.Reset();
    chara.SetStatus(false);
    EXPECT_EQ(chara.GetStatus().str, 5);
    EXPECT_FLOAT_EQ(chara.GetStatus().atkSpeed, 1.0f);
    EXPECT_FALSE(chara.GetStructEquipItem(1).has_value());

    MemberTransactionData member;
    member.slotId = 2;
    member.optionIds = "121";
    // Three points of status 121 raise several values at once: vit by 3, and hp by 18, six for
    // each point.
    member.optionValues = "3";
    chara.ChangePartyMember(member);
    chara.Reset();
    chara.SetStatus(false);
    EXPECT_EQ(chara.GetStatus().hp, 30 + 18);
    EXPECT_EQ(chara.GetStatus().vit, 8);
    chara.TakeOffPartyMember(2);
    chara.Reset();
    chara.SetStatus(false);
    EXPECT_EQ(chara.GetStatus().hp, 30);

    // Slots outside the range are refused with an error instead of being ignored: 4 is too high
    // for a member, and 0 is too low because slots count from 1.
    member.slotId = 4;
    EXPECT_THROW(chara.ChangePartyMember(member), engine::GameError);
    EXPECT_THROW(chara.TakeOffSkillChip(0), engine::GameError);
    // A row without its master data has no kind to choose a slot by, so it is refused as well.
    EquipItemTransactionData bare;
    EXPECT_THROW(chara.ChangeEquipItem(bare), engine::GameError);
}

// At level 2 the base is 10 hit and 60 hp. The chip's fixed option adds 4 hit, and the talent adds
// its value times its level, 5 * 3 = 15 hp.
TEST_F(CharaStatusTest, ChipsAndTalentsAddTheirPayloads) {
    CharaStatus chara;
    chara.ChangeLevel(2);
    SkillChipTransactionData chip;
    chip.slotId = 3;
    SkillChipMasterData chipMaster;
    chipMaster.fixedOptionId = 5;
    chipMaster.fixedOptionValue = 4;
    chip.masterData = chipMaster;
    chara.ChangeSkillChip(chip);

    PassiveSkillMasterData talentMaster;
    talentMaster.id = 9;
    talentMaster.specKind = 1;
    talentMaster.specValue = 5;
    PassiveSkillTransactionData talent;
    talent.skillId = 9;
    talent.level = 3;
    talent.masterData = talentMaster;
    chara.ChangeTalent(talent);
    chara.Reset();
    chara.SetStatus(false);
    EXPECT_EQ(chara.GetStatus().hit, 14);
    EXPECT_EQ(chara.GetStatus().hp, 75);

    talent.level = 0; // replaces the entry and contributes nothing
    chara.ChangeTalent(talent);
    chara.Reset();
    chara.SetStatus(false);
    EXPECT_EQ(chara.GetStatus().hp, 60);
}

// Counts the notices and keeps the last hp, so a test can see both how often and with what it was
// told.
struct HolderProbe : CharaStatusHolderListener {
    void OnChangedCharaStatus(const Status& status) override {
        ++calls;
        lastHp = status.hp;
    }
    int calls = 0;
    int lastHp = 0;
};

// A change only marks the holder, and the next Reset computes and tells. The listeners join after
// the first Reset, so the opening level change is not counted.
TEST_F(CharaStatusTest, HolderRecomputesOnceAfterAChange) {
    HolderProbe first;
    HolderProbe second;
    CharaStatusHolder::ChangeLevel(1);
    CharaStatusHolder::Reset();
    CharaStatusHolder::AddEventListener(&first);
    CharaStatusHolder::AddEventListener(&second);

    CharaStatusHolder::NoticeSink().ChangeEquipItem(Weapon(1, 10, 150));
    CharaStatusHolder::Reset();
    // Nothing has changed since the line above, so this Reset tells nobody and the counts stay at
    // 1.
    CharaStatusHolder::Reset();
    EXPECT_EQ(first.calls, 1);
    EXPECT_EQ(second.calls, 1);
    EXPECT_EQ(CharaStatusHolder::GetStatus().str, 15);

    CharaStatusHolder::RemoveEventListener(&first);
    CharaStatusHolder::ChangeLevel(10);
    CharaStatusHolder::Reset();
    EXPECT_EQ(first.calls, 1);
    EXPECT_EQ(second.calls, 2);
    // Level 10 gives 10 * 30 = 300. The actor's current hp and mp have moved up to the new maxima
    // as well.
    EXPECT_EQ(second.lastHp, 300);
    EXPECT_EQ(CharaStatusHolder::GetActor().GetNowHp(), 300);
    EXPECT_EQ(CharaStatusHolder::GetActor().GetNowMp(), 100);
    CharaStatusHolder::NoticeSink().TakeOffEquipItem(1);
    CharaStatusHolder::Reset();
}

// No listener is registered here, so the refill must come from the holder itself. Level 3 has 90
// hp, and 50 damage leaves 40; level 4 fills up to 120 instead of keeping 40.
TEST_F(CharaStatusTest, LevelUpRefillsEvenWithoutListeners) {
    CharaStatusHolder::ChangeLevel(3);
    CharaStatusHolder::Reset();
    CharaStatus& chara = CharaStatusHolder::GetActor();
    chara.DamageHp(50);
    EXPECT_EQ(chara.GetNowHp(), 40);
    CharaStatusHolder::ChangeLevel(4);
    CharaStatusHolder::Reset();
    EXPECT_EQ(chara.GetNowHp(), 120);
    // An ordinary change keeps the current values.
    chara.DamageHp(50);
    CharaStatusHolder::NoticeSink().TakeOffSkillChip(1);
    CharaStatusHolder::Reset();
    EXPECT_EQ(chara.GetNowHp(), 70);
}

// Init has to find everything through the database: the level, the worn rows, their master and sub
// spec rows, and the talents. It finishes with one notice and no change left pending.
TEST_F(CharaStatusTest, InitReadsTheWornRowsAndTheLevel) {
    GameTransactionData game;
    game.id = 1;
    game.level = 2;
    Insert(game);
    Insert(EquipMaster(201, 2, 1, 40, 3, 7));
    EquipItemSubSpecMasterData sub;
    sub.itemId = 201;
    sub.specKind = 2;
    sub.specValue = 6;
    Insert(sub);
    Insert(EquipMaster(101, 1, 3, 10, 0, 0));
    EquipItemTransactionData armour = Armour();
    // The attached master rows are dropped, so Init must look them up by item id.
    armour.masterData.reset();
    armour.subSpecData.reset();
    Insert(armour);
    EquipItemTransactionData spare = Weapon(3, 10, 0);
    spare.itemId = 101;
    // This weapon is owned but not worn. If it were counted, str would be 29 and not 19.
    spare.partsId = 999;
    spare.masterData.reset();
    Insert(spare);
    PassiveSkillMasterData talentMaster;
    talentMaster.id = 9;
    talentMaster.specKind = 4;
    talentMaster.specValue = 5;
    Insert(talentMaster);
    PassiveSkillTransactionData talent;
    talent.skillId = 9;
    talent.level = 2;
    Insert(talent);

    HolderProbe probe;
    CharaStatusHolder::AddEventListener(&probe);
    CharaStatusHolder::Init();
    EXPECT_EQ(probe.calls, 1);
    EXPECT_EQ(probe.lastHp, 60 + 40 + 20);
    const Status s = CharaStatusHolder::GetStatus();
    EXPECT_EQ(s.str, 10 + 7 + 2);
    // The level gives 10, the armour's own option 9, and the talent 5 * 2 = 10.
    EXPECT_EQ(s.vit, 10 + 9 + 10);
    EXPECT_EQ(s.mp, 20 + 6);
    EXPECT_FALSE(CharaStatusHolder::IsChange());
}

// One damaged row must not stop the game from loading the others.
TEST_F(CharaStatusTest, InitLogsAndSkipsDamagedWornRows) {
    GameTransactionData game;
    game.id = 1;
    game.level = 1;
    Insert(game);
    Insert(EquipMaster(101, 1, 3, 10, 0, 0));
    // Kind 7 is outside the range, and its value of 99 would stand out in str if the row were
    // used.
    Insert(EquipMaster(102, 7, 3, 99, 0, 0));
    struct Worn {
        int id;
        int itemId;
    };
    // Three rows claim the same place: a sound weapon, the one with the bad kind, and one whose
    // item 999 has no master row.
    for (const Worn& w : {Worn{1, 101}, Worn{2, 102}, Worn{3, 999}}) {
        EquipItemTransactionData row;
        row.id = w.id;
        row.itemId = w.itemId;
        row.partsId = 1;
        Insert(row);
    }
    std::vector<std::string> logged;
    const int token = engine::Debug::Subscribe([&](const engine::LogEntry& e) { logged.push_back(e.text); });
    EXPECT_NO_THROW(CharaStatusHolder::Init());
    // The callback writes to the local vector, so it is removed before the results are read and
    // the vector goes away.
    engine::Debug::Unsubscribe(token);
    // Level 1 gives str 5; only the sound weapon adds to it.
    EXPECT_EQ(CharaStatusHolder::GetStatus().str, 5 + 10);
    EXPECT_EQ(std::count(logged.begin(), logged.end(),
                         "worn equipment 2 (item 102) has kind 7 outside 1 to 6; skipped"),
              1);
}

// The trace lines are debug output, so the test forces debug logging on and afterwards clears the
// override, which is global.
TEST_F(CharaStatusTest, EveryHolderOperationWritesItsTraceLine) {
    Log::SetDebugOverride(true);
    std::vector<std::string> logged;
    const int token = engine::Debug::Subscribe([&](const engine::LogEntry& e) { logged.push_back(e.text); });
    CharaStatusHolder::GetActor();
    CharaStatusHolder::ChangeLevel(3);
    CharaStatusHolder::Reset();
    engine::Debug::Unsubscribe(token);
    Log::SetDebugOverride(std::nullopt);
    for (const char* line :
         {"CharaStatusHolder#GetActor", "CharaStatusHolder#ChangeLevel", "CharaStatusHolder#Reset"}) {
        EXPECT_NE(std::find(logged.begin(), logged.end(), line), logged.end()) << line;
    }
}

// A listener that is also an engine component, so its lifetime is decided by the engine and not by
// the test.
class HolderProbeView : public engine::Component, public CharaStatusHolderListener {
public:
    void OnChangedCharaStatus(const Status&) override { ++calls; }
    int calls = 0;
};

// The holder must notice by itself that the component is gone. Calling it would reach freed
// memory, and stopping at it would leave the probe registered after it untold.
TEST_F(CharaStatusTest, AListenerDestroyedWithoutLeavingIsSkipped) {
    engine::Engine engine;
    engine::SceneManager::CreateEmptyScene("Menu");
    engine::GameObject& header = engine::GameObject::Create("Header");
    CharaStatusHolder::AddEventListener(&header.AddComponent<HolderProbeView>());
    HolderProbe staying;
    CharaStatusHolder::AddEventListener(&staying);
    engine::Destroy(header);
    engine.Step(1.0f / 60.0f); // the view's memory is freed here, and it never said goodbye
    CharaStatusHolder::ChangeLevel(2);
    CharaStatusHolder::Reset();
    EXPECT_EQ(staying.calls, 1);
}

// A member has its own attack value and speed but borrows hit and both critical values from the
// player's current status. Level 7 gives the player 7 * 5 = 35 hit to compare with.
TEST_F(CharaStatusTest, MemberAttacksWithThePlayersHitAndAFreshFixedDamage) {
    CharaStatusHolder::ChangeLevel(7);
    CharaStatusHolder::Reset();
    ASSERT_EQ(CharaStatusHolder::GetActor().GetStatus().hit, 35);

    MemberTransactionData row;
    row.id = 4;
    row.memberId = 70;
    row.slotId = 1;
    MemberMasterData master;
    master.id = 70;
    master.animId = 5;
    master.atk = 40;
    master.atkSpeed = 150;
    row.masterData = master;
    MemberStatus member(row);
    EXPECT_EQ(member.GetStr(), 40);
    EXPECT_FLOAT_EQ(member.GetStatus().atkSpeed, 1.5f);
    // A member has no hp of its own, so it never counts as alive, yet it can attack.
    EXPECT_FALSE(member.IsAlive());

    // The fixed damage is the draw plus 1, so 0 and 9 give 1 and 10. It is drawn anew for each
    // attack.
    for (int draw : {0, 9}) {
        mScript->Push(draw);
        BattleAction action = member.GetAtkAction();
        EXPECT_EQ(action.GetActor(), &member);
        EXPECT_EQ(action.GetActorId(), Referee::ActorId::Party);
        EXPECT_EQ(action.GetTargetId(), Referee::TargetId::Opp);
        EXPECT_EQ(action.GetDamageReason(), DamageReason::SKILL);
        EXPECT_EQ(action.GetAnimationId(), 5);
        const Status s = member.GetStatus();
        EXPECT_EQ(s.fixDamage, draw + 1);
        const Status player = CharaStatusHolder::GetActor().GetStatus();
        EXPECT_EQ(s.hit, player.hit);
        EXPECT_EQ(s.criticalRate, player.criticalRate);
        EXPECT_FLOAT_EQ(s.criticalDamageRate, player.criticalDamageRate);
    }
    // Two attacks have used exactly the two draws pushed; reading the status draws nothing.
    EXPECT_TRUE(mScript->IsExhausted());

    // Nothing aimed at a member has any effect.
    mScript->Push(3);
    BattleAction counter = member.GetAtkAction();
    member.RecvAction(counter);
    EXPECT_EQ(member.GetNowHp(), 0);
}

} // namespace
