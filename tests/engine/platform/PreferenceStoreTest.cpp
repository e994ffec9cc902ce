/*
 * Exercises the key-value preference store in memory, on disk and through failures. The store is
 * static, so the fixture binds it to a file in a fresh temporary directory and resets it
 * afterwards. Setters change memory only, Save writes the file, and Load replaces memory with what
 * the file holds. The later tests damage the file, interrupt a save or block its directory, then
 * check what can still be read.
 */
#include "engine/platform/PreferenceStore.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/GameError.h"
#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"
#include "tests/engine/platform/LogCapture.h"
#include "tests/engine/platform/TempDir.h"

using engine::Files;
using engine::LogKind;
using engine::Paths;
using engine::PreferenceStore;
using engine::testing::LogCapture;
using engine::testing::TempDir;

namespace {

// Not derived from std::exception, so a handler for that type cannot swallow it and it unwinds out
// of Save.
struct SimulatedKill {};

class PreferenceStoreTest : public ::testing::Test {
protected:
    void SetUp() override { PreferenceStore::SetFile(File()); }
    // Undoes every static switch a test may have flipped. The hook is cleared here too, because a
    // failed assertion can leave a test before its own clean-up.
    void TearDown() override {
        Files::SetFaultHookBeforeRename(nullptr);
        Files::SetDurableWrites(true);
        PreferenceStore::Reset();
        Paths::Reset();
    }
    // The prefs folder is not created by the fixture, so saving has to create it, and tests that
    // write the file directly do so first.
    std::filesystem::path File() const { return mDir / "prefs" / "preferences.json"; }

    TempDir mDir;
};

} // namespace

TEST_F(PreferenceStoreTest, MissingKeysReadAsTheirDefaults) {
    EXPECT_EQ(PreferenceStore::GetInt("KEY_DATABASE_VERSION", 0), 0);
    EXPECT_EQ(PreferenceStore::GetInt("K", 7), 7);
    EXPECT_EQ(PreferenceStore::GetFloat("KEY_BGM_VOLUME", 1.0f), 1.0f);
    EXPECT_EQ(PreferenceStore::GetString("KEY_USER_ID", ""), "");
    EXPECT_EQ(PreferenceStore::GetString("K", "d"), "d");
    EXPECT_TRUE(PreferenceStore::GetBool("KEY_TUTORIAL_1", true));
    EXPECT_FALSE(PreferenceStore::HasKey("K"));
}

TEST_F(PreferenceStoreTest, ValuesKeepTheirTypeAndOtherGettersSeeTheDefault) {
    PreferenceStore::SetInt("i", 2);
    PreferenceStore::SetFloat("f", 0.5f);
    PreferenceStore::SetString("s", "x");
    PreferenceStore::SetBool("b", true);
    EXPECT_EQ(PreferenceStore::GetInt("i", 0), 2);
    // No conversion happens between types: the stored int 2 is not read as 2.0, "2" or true. Each
    // default differs from what a conversion would give, so the two can be told apart.
    EXPECT_EQ(PreferenceStore::GetFloat("i", -1.0f), -1.0f);
    EXPECT_EQ(PreferenceStore::GetString("i", "d"), "d");
    EXPECT_FALSE(PreferenceStore::GetBool("i", false));
    EXPECT_EQ(PreferenceStore::GetInt("f", -1), -1);
    EXPECT_EQ(PreferenceStore::GetInt("s", -1), -1);
    EXPECT_EQ(PreferenceStore::GetInt("b", -1), -1);

    // Setting with another type replaces the value and its type.
    PreferenceStore::SetString("i", "now text");
    EXPECT_EQ(PreferenceStore::GetInt("i", -1), -1);
    EXPECT_EQ(PreferenceStore::GetString("i"), "now text");
}

TEST_F(PreferenceStoreTest, HasDeleteKeyAndDeleteAll) {
    PreferenceStore::SetInt("a", 1);
    PreferenceStore::SetInt("b", 2);
    EXPECT_TRUE(PreferenceStore::HasKey("a"));
    PreferenceStore::DeleteKey("a");
    // Deleting a key that was never set is allowed and leaves the others alone.
    PreferenceStore::DeleteKey("never-set");
    EXPECT_FALSE(PreferenceStore::HasKey("a"));
    EXPECT_EQ(PreferenceStore::GetInt("a", 9), 9);
    EXPECT_TRUE(PreferenceStore::HasKey("b"));
    PreferenceStore::DeleteAll();
    EXPECT_FALSE(PreferenceStore::HasKey("b"));
}

TEST_F(PreferenceStoreTest, SaveAndReloadKeepsEveryValueExactly) {
    // One third has no exact binary form, so it comes back equal only if the file keeps enough
    // digits. The smallest denormal and the two int limits test the ends of the ranges, and JSON
    // has no number for infinity or NaN.
    const float third = 1.0f / 3.0f;
    PreferenceStore::SetInt("max", std::numeric_limits<int>::max());
    PreferenceStore::SetInt("min", std::numeric_limits<int>::min());
    PreferenceStore::SetFloat("third", third);
    PreferenceStore::SetFloat("tiny", std::numeric_limits<float>::denorm_min());
    PreferenceStore::SetFloat("inf", -std::numeric_limits<float>::infinity());
    PreferenceStore::SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    PreferenceStore::SetString("json", "{\"a\":[1,2]}\n\t\"");
    PreferenceStore::SetString("jp", "勇者の名前");
    PreferenceStore::SetString("empty", "");
    PreferenceStore::SetBool("no", false);
    PreferenceStore::Save();

    ASSERT_TRUE(PreferenceStore::Load(File()));
    EXPECT_EQ(PreferenceStore::GetInt("max"), std::numeric_limits<int>::max());
    EXPECT_EQ(PreferenceStore::GetInt("min"), std::numeric_limits<int>::min());
    EXPECT_EQ(PreferenceStore::GetFloat("third"), third);
    EXPECT_EQ(PreferenceStore::GetFloat("tiny"), std::numeric_limits<float>::denorm_min());
    EXPECT_EQ(PreferenceStore::GetFloat("inf"), -std::numeric_limits<float>::infinity());
    // NaN is unequal even to itself, so EXPECT_EQ would fail on a correct value.
    EXPECT_TRUE(std::isnan(PreferenceStore::GetFloat("nan")));
    EXPECT_EQ(PreferenceStore::GetString("json"), "{\"a\":[1,2]}\n\t\"");
    EXPECT_EQ(PreferenceStore::GetString("jp"), "勇者の名前");
    // An empty string would look the same as a missing key through GetString, so presence is
    // checked separately. For the stored false, a default of true does that job.
    EXPECT_TRUE(PreferenceStore::HasKey("empty"));
    EXPECT_TRUE(PreferenceStore::HasKey("no"));
    EXPECT_TRUE(PreferenceStore::GetBool("no", true) == false);
    // Ints do not turn into floats or bools on the way through the file.
    EXPECT_EQ(PreferenceStore::GetFloat("max", -1.0f), -1.0f);
}

TEST_F(PreferenceStoreTest, ChangesWithoutSaveAreNotOnDisk) {
    PreferenceStore::SetInt("a", 1);
    PreferenceStore::Save();
    PreferenceStore::SetInt("a", 2);
    PreferenceStore::SetInt("b", 3);
    // Load discards unsaved changes instead of merging: "a" goes back from 2 to 1, and "b", which
    // was never saved, disappears.
    ASSERT_TRUE(PreferenceStore::Load(File()));
    EXPECT_EQ(PreferenceStore::GetInt("a"), 1);
    EXPECT_FALSE(PreferenceStore::HasKey("b"));
}

TEST_F(PreferenceStoreTest, KillDuringSaveKeepsThePreviousFile) {
    PreferenceStore::SetInt("KEY_DATABASE_VERSION", 3);
    PreferenceStore::Save();

    PreferenceStore::SetInt("KEY_DATABASE_VERSION", 4);
    PreferenceStore::SetInt("KEY_UPDATING_DATABASE", 1);
    // Throws after the new content has gone to a temporary file but before it takes the real name,
    // the moment when a crash could do most harm.
    Files::SetFaultHookBeforeRename([](const std::filesystem::path&) { throw SimulatedKill{}; });
    EXPECT_THROW(PreferenceStore::Save(), SimulatedKill);
    Files::SetFaultHookBeforeRename(nullptr);

    // The restarted app reads the old file whole, in spite of the half-finished temporary file.
    PreferenceStore::Reset();
    ASSERT_TRUE(PreferenceStore::Load(File()));
    EXPECT_EQ(PreferenceStore::GetInt("KEY_DATABASE_VERSION"), 3);
    EXPECT_FALSE(PreferenceStore::HasKey("KEY_UPDATING_DATABASE"));

    // A leftover temporary file from the interrupted save must not block the next one.
    PreferenceStore::SetInt("KEY_DATABASE_VERSION", 5);
    PreferenceStore::Save();
    ASSERT_TRUE(PreferenceStore::Load(File()));
    EXPECT_EQ(PreferenceStore::GetInt("KEY_DATABASE_VERSION"), 5);
}

TEST_F(PreferenceStoreTest, CorruptFileGivesDefaultsAndStaysUntilNextSave) {
    // Most entries break one rule of the format: a known format number, a values object, and for
    // each key an object with exactly one known type whose value matches it. For example,
    // 4294967296 is 2^32, which does not fit an int and would turn into 0 if cut to 32 bits.
    const std::vector<std::string> corrupt = {
        "",
        "{",
        "\x00\x01garbage",
        "[]",
        R"({"values":{}})",
        R"({"format":99,"values":{}})",
        R"({"format":1})",
        R"({"format":1,"values":{"a":5}})",
        R"({"format":1,"values":{"a":{"int":"5"}}})",
        R"({"format":1,"values":{"a":{"int":1.5}}})",
        R"({"format":1,"values":{"a":{"int":4294967296}}})",
        R"({"format":1,"values":{"a":{"bool":1}}})",
        R"({"format":1,"values":{"a":{"float":"x"}}})",
        R"({"format":1,"values":{"a":{"string":3}}})",
        R"({"format":1,"values":{"a":{"int":1,"bool":true}}})",
        R"({"format":1,"values":{"a":{"date":1}}})",
    };
    // Many saves in a row; what is checked here does not depend on the data reaching the disk.
    Files::SetDurableWrites(false);
    for (const std::string& text : corrupt) {
        SCOPED_TRACE(text);
        Files::CreateDirectories(File().parent_path());
        Files::WriteAllTextAtomic(File(), text);
        // Created anew in each round, so the count of one Error belongs to this text alone.
        LogCapture log;
        EXPECT_FALSE(PreferenceStore::Load(File()));
        EXPECT_EQ(log.Count(LogKind::Error), 1);
        // One bad entry rejects the file, and "a" reads as absent under either type.
        EXPECT_EQ(PreferenceStore::GetInt("a", 42), 42);
        EXPECT_TRUE(PreferenceStore::GetBool("a", true));

        PreferenceStore::SetInt("b", 1);
        // Neither the failed Load nor a setter touches the damaged file. Only the explicit Save
        // below replaces it, after which it loads again.
        EXPECT_EQ(Files::ReadAllText(File()), text);
        PreferenceStore::Save();
        ASSERT_TRUE(PreferenceStore::Load(File()));
        EXPECT_EQ(PreferenceStore::GetInt("b"), 1);
    }
}

TEST_F(PreferenceStoreTest, CorruptFileLogNeverQuotesStoredValues) {
    Files::CreateDirectories(File().parent_path());
    // The syntax error comes after the stored id, so the parser has already read the value when it
    // fails and an error message quoting nearby text would reveal it.
    Files::WriteAllTextAtomic(File(),
                              R"({"format":1,"values":{"KEY_USER_ID":{"string":"secret-id-123"}} oops)");
    LogCapture log;
    EXPECT_FALSE(PreferenceStore::Load(File()));
    EXPECT_EQ(log.Count(LogKind::Error), 1);
    EXPECT_FALSE(log.AnyContains("secret-id-123"));
}

TEST_F(PreferenceStoreTest, MissingFileIsAnEmptyStoreAndSaveCreatesItsDirectory) {
    LogCapture log;
    // A missing file is normal on a first start, so Load succeeds without logging, unlike for a
    // damaged one.
    EXPECT_TRUE(PreferenceStore::Load(File()));
    EXPECT_EQ(log.Entries().size(), 0u);
    PreferenceStore::SetBool("b", true);
    PreferenceStore::Save();
    EXPECT_TRUE(Files::Exists(File()));
}

TEST_F(PreferenceStoreTest, UnboundStoreUsesThePersistentDataDirectory) {
    Paths::SetPersistentDataPath(mDir / "persistent");
    // Drops the file bound in SetUp, so the store has to work out its own path from Paths.
    PreferenceStore::Reset();
    PreferenceStore::SetString("KEY_USER_ID", "abc");
    PreferenceStore::Save();
    EXPECT_EQ(PreferenceStore::GetFile(), mDir / "persistent" / PreferenceStore::FILE_NAME);
    // Memory is emptied and Load is not called, so the getter itself must bring the saved file in.
    PreferenceStore::Reset();
    EXPECT_EQ(PreferenceStore::GetString("KEY_USER_ID"), "abc");
}

TEST_F(PreferenceStoreTest, TextThatIsNotUtf8IsRefusedWhenSet) {
    EXPECT_THROW(PreferenceStore::SetString("k", "\xff\xfe"), engine::ArgumentError);
    EXPECT_THROW(PreferenceStore::SetString("k", "\xe3\x81"), engine::ArgumentError);
    // Keys are checked like values, and at the setter, not at Save. The Save at the end must not
    // throw, which shows that the refused entries left nothing behind.
    EXPECT_THROW(PreferenceStore::SetInt("\xc0\xaf", 1), engine::ArgumentError);
    EXPECT_FALSE(PreferenceStore::HasKey("k"));
    PreferenceStore::Save();
}

TEST_F(PreferenceStoreTest, SaveIntoUnwritablePlaceThrowsIoError) {
    Files::WriteAllTextAtomic(mDir / "plainfile", "x");
    // A regular file stands where the parent directory should be, so the directory cannot be
    // created, whatever rights the user has.
    PreferenceStore::SetFile(mDir / "plainfile" / "preferences.json");
    PreferenceStore::SetInt("a", 1);
    EXPECT_THROW(PreferenceStore::Save(), engine::IoError);
}
