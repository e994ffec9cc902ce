/*
 * Supplies the shared setup for combat tests: a small database, a scene, predictable random draws,
 * a fighter with freely chosen values and a listener that turns notices into text. A test can give
 * a fighter its base status, attach a recorder, push the draws it needs, run an action and compare
 * the recorded lines. SetUp fills the scratch tables before they become the game database. The
 * random source and the time scale are shared by the whole process, so TearDown puts both back for
 * the next test.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "data/MyDatabase.h"
#include "data/sqlite/SqliteDatabase.h"
#include "data/tables/master/ScratchDatabase.h"
#include "data/tables/master/AddStateMasterData.h"
#include "data/tables/master/TextMasterData.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/Random.h"
#include "foundation/TextManager.h"
#include "model/combat/ActionNoticeListener.h"
#include "model/combat/BattleAction.h"
#include "model/combat/BuffInfo.h"
#include "model/combat/Referee.h"
#include "model/combat/StatusManager.h"
#include "tests/support/EngineFixture.h"

namespace combattest {

inline const char* Name(DamageReason r) {
    // The reason's numeric value is the index, so this list must keep the order of the enum, and a
    // reason added there needs its name at the same position here. There is no range check. The
    // two functions below work the same way.
    static const char* names[] = {"ATTACK", "SKILL", "POISON", "COUNTER", "REFLECTION", "USE"};
    return names[static_cast<int>(r)];
}
inline const char* Name(HealReason r) {
    static const char* names[] = {"AUTO", "REGENERATE", "SKILL", "DRAIN", "VICTORY", "DAMAGE_CONVERSION"};
    return names[static_cast<int>(r)];
}
inline const char* Name(AddStateReason r) {
    static const char* names[] = {"ATTACK", "SKILL", "TIME", "SYSTEM"};
    return names[static_cast<int>(r)];
}

// Writes every notice as one line, so a test compares what a view would have shown.
class RecordingNotice : public ActionNoticeListener {
public:
    void OnDamageHp(int animationId, int value, bool isCritical, DamageReason reason) override {
        // A critical hit of 12 with animation 9 and reason value 0 becomes "DamageHp 9 12 crit
        // ATTACK"; without the critical only a single space separates number and reason. Tests
        // compare whole lines, so a change of wording or spacing changes what they must expect.
        Add("DamageHp " + std::to_string(animationId) + " " + std::to_string(value) +
            (isCritical ? " crit " : " ") + Name(reason));
    }
    void OnDamageMp(int value, bool isCritical, DamageReason reason) override {
        Add("DamageMp " + std::to_string(value) + (isCritical ? " crit " : " ") + Name(reason));
    }
    void OnAvoid() override { Add("Avoid"); }
    void OnCounter() override { Add("Counter"); }
    void OnHealHp(int value, HealReason reason) override {
        Add("HealHp " + std::to_string(value) + " " + Name(reason));
    }
    void OnHealMp(int value, HealReason reason) override {
        Add("HealMp " + std::to_string(value) + " " + Name(reason));
    }
    void OnAddState(const BuffInfo& info, AddStateReason reason) override {
        Add("AddState " + std::to_string(info.GetAddStateId()) + " " + Name(reason));
    }
    void OnUpdateState(int index, const BuffInfo& info) override {
        Add("UpdateState " + std::to_string(index) + " " + std::to_string(info.GetAddStateId()) + " " +
            std::to_string(info.GetRemainingTimeInt()));
    }
    void OnRemoveState(int index, const BuffInfo& info, AddStateReason reason) override {
        Add("RemoveState " + std::to_string(index) + " " + std::to_string(info.GetAddStateId()) + " " +
            Name(reason));
    }
    void OnDead(int lastDamage, bool isCritical, DamageReason reason) override {
        Add("Dead " + std::to_string(lastDamage) + (isCritical ? " crit " : " ") + Name(reason));
    }

    std::vector<std::string> Take() {
        std::vector<std::string> out;
        // Swapping hands over the lines and leaves the recorder empty, so the next call returns
        // just the notices that arrived in between.
        out.swap(mLines);
        return out;
    }

private:
    void Add(std::string line) { mLines.push_back(std::move(line)); }
    std::vector<std::string> mLines;
};

// A plain fighter whose base status a test writes directly.
class TestFighter : public StatusManager {
public:
    explicit TestFighter(Referee::ActorId side = Referee::ActorId::Party) : mSide(side) {}

    TestFighter& Base(const Status& status) {
        // Replaces the whole base status, not single fields. Like Buff, it returns the fighter so
        // that both calls can be chained.
        mBaseStatus = status;
        return *this;
    }
    TestFighter& Buff(const BuffStatus& payload) {
        mBaseBuffStatus = payload;
        return *this;
    }
    BattleAction GetAtkAction() override {
        // The actor id follows the side given to the constructor, while the target id is Opp for
        // either side. The action also receives a pointer to this fighter, so the fighter must
        // outlive its use.
        BattleAction action(this, mSide, Referee::TargetId::Opp, DamageReason::ATTACK);
        action.SetAttack(mAnimation, false);
        return action;
    }
    std::shared_ptr<const engine::Sprite> GetCharaImage() override { return nullptr; }

    // Public so that a test can change it; GetAtkAction reads it again for each action.
    int mAnimation = 9;

private:
    Referee::ActorId mSide;
};

// Adds nothing to Component. It gives the fixture a concrete type to attach to a game object and
// hand to SetLooper.
class Looper : public engine::Component {};

// A fighter status that behaves neutrally in combat: no counters, no critical, even odds.
inline Status Plain(int hp, int str = 10, int vit = 10) {
    // Fields not assigned below, criticalRate among them, keep the value Status starts with. A
    // test that needs one changes it on the returned copy.
    Status s;
    s.hp = hp;
    s.mp = 50;
    s.str = str;
    s.vit = vit;
    s.hit = 10;
    s.avoid = 10;
    s.atkSpeed = 1.0f;
    s.atkNum = 1;
    s.criticalDamageRate = 2.0f;
    // A rate is neutral at 1, not at 0, so each of these is written out.
    s.healRate = 1.0f;
    s.atkDamageRate = 1.0f;
    s.impairedDamageRate = 1.0f;
    s.useMpRate = 1.0f;
    s.cooltimeRate = 1.0f;
    s.skillEffectRate = 1.0f;
    s.itemEffectRate = 1.0f;
    s.autoHealHpInterval = 10.0f;
    s.autoHealMpInterval = 10.0f;
    return s;
}

// A small master database in a temporary folder with the added states the combat knows (2 poison,
// active; 3 to 7 and 62 passive ailments; 20 a passive buff; 21 an active regeneration buff), an
// engine with a scene and one looper component, and a scripted random source.
class CombatFixture : public testsupport::EngineFixture {
protected:
    static constexpr int STATE_HP_BUFF = 20;
    static constexpr int STATE_REGENERATION = 21;

    void SetUp() override {
        // The base fixture is set up first and torn down last, so the scene, looper and database
        // here live inside its lifetime.
        testsupport::EngineFixture::SetUp();
        engine::SceneManager::CreateEmptyScene("Combat");
        mLooper = &engine::GameObject::Create("looper").AddComponent<Looper>();

        mScratch = std::make_unique<ScratchDatabase>(
            "combat",
            std::vector<const TableSchemaBase*>{&AddStateMasterData::Schema(), &TextMasterData::Schema()});
        {
            SqliteDatabase& db = mScratch->Db();
            // Each pair is id and kind: kind 1 is the active buff, 2 the passive buff, 3 the
            // active ailment and 4 the passive ailments.
            const std::vector<std::pair<int, int>> rows{{2, 3},
                                                        {3, 4},
                                                        {4, 4},
                                                        {5, 4},
                                                        {6, 4},
                                                        {7, 4},
                                                        {62, 4},
                                                        {STATE_HP_BUFF, 2},
                                                        {STATE_REGENERATION, 1}};
            for (const auto& [id, kind] : rows) {
                AddStateMasterData row;
                row.id = id;
                // Links the state to its text row: state 2 gets name 7002. Only 2, 4, 20 and 62
                // have a text below, so a test that shows another state's name needs a row added.
                row.nameId = 7000 + id;
                row.iconId = id;
                row.kind = kind;
                db.ExecuteNonQuery(AddStateMasterData::Schema().ReplaceSql(),
                                   AddStateMasterData::Schema().Values(row));
            }
            for (const auto& [id, text] : std::vector<std::pair<int, std::string>>{
                     {7002, "毒"}, {7004, "暗闇"}, {7000 + STATE_HP_BUFF, "体力"}, {7062, "速度"}}) {
                TextMasterData row;
                row.id = id;
                row.define = text;
                db.ExecuteNonQuery(TextMasterData::Schema().ReplaceSql(),
                                   TextMasterData::Schema().Values(row));
            }
        }
        mScratch->OpenAsGameDatabase();
        // The text manager is static and outlives a single test, so it is reset once this test's
        // database is in place.
        TextManager::Reset();
        mScript = &engine::Random::UseScripted();
    }

    void TearDown() override {
        engine::Random::UseDefaultSource();
        mScratch.reset();
        engine::Time::SetTimeScale(1.0f);
        testsupport::EngineFixture::TearDown();
    }

    // Attaches a view the way the battle does.
    void Attach(StatusManager& fighter, RecordingNotice& notice) {
        // The recorder is attached after SetStatus and BattleStart, so it receives no notices from
        // those two steps. Current HP is filled by BattleStart, so skipping it would leave a
        // fighter at 0.
        fighter.SetStatus(false);
        fighter.BattleStart();
        fighter.SetActionNoticeListener(&notice);
        fighter.SetLooper(mLooper);
    }

    void Script(std::initializer_list<int> draws) {
        // Draws are pushed in the order written. SetUp must have run, since mScript is null before
        // that.
        for (int draw : draws)
            mScript->Push(draw);
    }

    std::shared_ptr<BuffInfo> State(StatusManager& owner, int id, int duration,
                                    const BuffStatus& payload = {}) {
        // The id must be one of the rows written in SetUp, because the lookup result is
        // dereferenced unchecked. The row is copied, so the state does not depend on the table's
        // own object.
        AddStateMasterData row = *MyDatabase::Instance().GetAddStateMasterTable()->SelectFromPrimaryKey(id);
        return std::make_shared<BuffInfo>(payload, row, duration, &owner);
    }

    std::unique_ptr<ScratchDatabase> mScratch;
    Looper* mLooper = nullptr;
    engine::ScriptedRandom* mScript = nullptr;
};

} // namespace combattest
