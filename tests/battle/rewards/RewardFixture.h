/*
 * Gives kill reward tests a real database and a host that remembers instead of drawing. Setup
 * builds an empty scene, opens a private copy of the database, selects the texts and then hands
 * random draws over to a script. Teardown restores the default source and closes the tables before
 * their folder is removed. Code under test reports to the recording host, and a test compares the
 * record with counts read through the cache or straight from the database. The database, holder,
 * level and random source are shared by the whole process, so setup or teardown resets them.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "battle/rewards/KillDrops.h"
#include "battle/rewards/KillRewardHost.h"
#include "data/MyDatabase.h"
#include "data/sqlite/DbColumn.h"
#include "data/sqlite/SqliteDatabase.h"
#include "data/tables/player/ExpandableItemTransactionTable.h"
#include "data/tables/player/FooterMaterialHolder.h"
#include "data/tables/player/GameTransactionTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/Random.h"
#include "foundation/Define.h"
#include "foundation/TextManager.h"
#include "model/growth/LevelManager.h"
#include "tests/data/tables/master/GameDataFixture.h"
#include "tests/support/EngineFixture.h"

namespace rewardtest {

// Everything a kill shows, as the battle scene would have received it.
class RecordingHost : public KillRewardHost {
public:
    struct Toast {
        std::string text;
        std::string sound;
        int lines = 0;
    };

    // A fixed count wins whenever it is set, even at 0, because the optional is tested for
    // presence and not for its value. Otherwise the real formula runs on baseDropNum, so the
    // party's status still takes part.
    int GetDropNum(const Status& partyStatus) override {
        return fixedDropNum ? *fixedDropNum : KillDrops::GetDropNum(baseDropNum, partyStatus);
    }
    void ShowDropAnimation(ResourceManager::SpritePtr, int type) override { icons.push_back(type); }
    void ShowToast(std::string text, std::string soundName, int addLineCnt) override {
        toasts.push_back({std::move(text), std::move(soundName), addLineCnt});
    }
    void OnPlayerLevelUp(int level) override { levelUps.push_back(level); }
    void SetHeaderExp(int64_t exp, int64_t next) override { headerExp.emplace_back(exp, next); }

    int Icons(int type) const {
        int n = 0;
        for (int icon : icons)
            n += icon == type ? 1 : 0;
        return n;
    }

    std::optional<int> fixedDropNum;
    int baseDropNum = 2;
    std::vector<int> icons;
    std::vector<Toast> toasts;
    std::vector<int> levelUps;
    std::vector<std::pair<int64_t, int64_t>> headerExp;
};

// The shipped database, copied to a temporary folder and opened as the game's, with the element
// counts held by the footer holder, the Japanese texts and a scripted random source.
class RewardFixture : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        testsupport::EngineFixture::SetUp();
        engine::SceneManager::CreateEmptyScene("Battle");
        mOwner = &engine::GameObject::Create("owner");
        // mkdtemp replaces the six X in place, so the path must sit in a writable string, which
        // afterwards holds the folder's real name.
        std::string pattern = (std::filesystem::temp_directory_path() / "reward-test-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        mDir = pattern;
        std::filesystem::copy_file(BuiltAssetsFolder() / "gamedata.db", mDir / "gamedata.db");
        Open();
        TextManager::Reset();
        TextManager::Init(TextManager::LANGUAGE::JAPANESE);
        // The level is static and outlives the test that changed it, so each test begins again
        // from -1.
        LevelManager::sNowLevel = -1;
        // The script takes over at the end of setup, so a test only has to push the draws it
        // causes itself.
        mScript = &engine::Random::UseScripted();
    }

    void TearDown() override {
        engine::Random::UseDefaultSource();
        FooterMaterialHolder::Instance().Reset();
        // The database has to be closed before the folder holding it is removed below.
        MyDatabase::Instance().CloseTables();
        engine::Time::SetTimeScale(1.0f);
        testsupport::EngineFixture::TearDown();
        std::error_code ignored;
        // This overload reports a failed removal through the error code instead of throwing out of
        // the teardown.
        std::filesystem::remove_all(mDir, ignored);
    }

    // Opens the copy as the game's database with fresh caches (again after a test changed rows
    // behind the caches' backs).
    void Open() {
        MyDatabase::Instance().CloseTables();
        MyDatabase::Instance().OpenTables(std::make_unique<SqliteDatabase>(mDir / "gamedata.db"));
        // The stock cache is filled from the database just opened, so this can't come before
        // OpenTables. The holder is emptied before Init so that no count from the previous
        // database survives.
        Stock().InitCache();
        FooterMaterialHolder::Instance().Reset();
        FooterMaterialHolder::Init();
    }

    static ExpandableItemTransactionTable& Stock() {
        return MyDatabase::Require<ExpandableItemTransactionTable>();
    }
    static GameTransactionData& Game() { return MyDatabase::Require<GameTransactionTable>().GetData(); }

    void Script(std::initializer_list<int> draws) {
        for (int draw : draws)
            mScript->Push(draw);
    }

    // The count as the battle holds it (element materials live in memory until saved).
    static int64_t Held(int itemId) { return Stock().GetRecord(itemId)->GetNum(); }
    // The count written in the file, bypassing the cache.
    static int64_t Stored(int itemId) {
        // A missing row gives -1, which keeps it apart from a row that holds 0.
        DataTable table = MyDatabase::Instance().GetDb()->ExecuteQuery(
            "SELECT num FROM ExpandableItemTransaction WHERE itemId = ?;", {itemId});
        return table.RowCount() == 0 ? -1 : DbColumn::GetLongValue(table[0], "num");
    }
    // The query must name its result column v. Only the first row is read, and an empty result
    // gives -1.
    static int64_t QueryLong(const std::string& sql, const std::vector<DbParam>& values = {}) {
        DataTable table = MyDatabase::Instance().GetDb()->ExecuteQuery(sql, values);
        return table.RowCount() == 0 ? -1 : DbColumn::GetLongValue(table[0], "v");
    }

    bool Logged(const std::string& part) const {
        // Env() can't be called on a const fixture, hence the cast. A log line matches when it
        // contains the part anywhere.
        for (const engine::LogEntry& entry : const_cast<RewardFixture*>(this)->Env().Logs()) {
            if (entry.text.find(part) != std::string::npos) return true;
        }
        return false;
    }

    std::filesystem::path mDir;
    engine::GameObject* mOwner = nullptr;
    engine::ScriptedRandom* mScript = nullptr;
    RecordingHost mHost;
};

} // namespace rewardtest
