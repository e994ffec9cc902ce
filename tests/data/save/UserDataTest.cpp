/*
 * Checks UserData, a set of static properties kept in PreferenceStore, and DataBox, which carries
 * a part of them plus the database bytes. A table of type-erased getters and setters lets the same
 * checks run over the listed properties: defaults, separate keys and survival of a save and
 * reload. The box tests then follow values from a box to the preferences and back, and pin down
 * the serialized bytes and the malformed input that must be refused. The store is static, so the
 * fixture resets it and gives it a file of its own.
 */
#include "data/save/UserData.h"

#include "data/save/SerializationError.h"
#include "engine/core/Debug.h"
#include "engine/platform/Files.h"
#include "engine/platform/PreferenceStore.h"
#include "tests/data/TempDir.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <variant>

namespace {

using engine::PreferenceStore;

class UserDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        PreferenceStore::Reset();
        // Given after the reset and before any test code, so that Save writes into this test's
        // folder.
        PreferenceStore::SetFile(mDir / "preferences.json");
    }
    void TearDown() override {
        // The hook is static as well. A test that stops early could leave it installed, and later
        // saves would then throw.
        engine::Files::SetFaultHookBeforeRename(nullptr);
        PreferenceStore::Reset();
    }

    TempDir mDir;
};

using Value = std::variant<int, bool, float, std::string>;

// One property with its type hidden behind Value, so ints, bools, floats and texts fit in one
// list. other has to differ from defaultValue, or a setter that did nothing would go unnoticed.
struct Preference {
    const char* key;
    Value defaultValue;
    std::function<Value()> get;
    std::function<void(const Value&)> set;
    Value other;
};

template <class T>
Preference Pref(const char* key, T def, T (*get)(), void (*set)(T), T other) {
    return {key, def, [get] { return Value(get()); }, [set](const Value& v) { set(std::get<T>(v)); }, other};
}

// Texts need their own helper because the getter returns a string but the setter takes a
// string_view. The sample has non-ASCII letters and a quote, which must come back intact from the
// saved file.
Preference TextPref(const char* key, std::string (*get)(), void (*set)(std::string_view)) {
    return {key, std::string(), [get] { return Value(get()); },
            [set](const Value& v) { set(std::get<std::string>(v)); }, std::string("ユーザー'01")};
}

// A new property needs a row here to be covered by the default, key and reload tests.
std::vector<Preference> AllPreferences() {
    return {
        Pref("KEY_DATABASE_VERSION", 0, UserData::DatabaseVersion, UserData::SetDatabaseVersion, 4),
        Pref("KEY_UPDATING_DATABASE", false, UserData::IsUpdatingDatabase, UserData::SetIsUpdatingDatabase,
             true),
        Pref("KEY_SETTING_MENU_VERSION", 0, UserData::SettingMenuVersion, UserData::SetSettingMenuVersion, 7),
        TextPref("KEY_SETTING_MENU_JSON", UserData::SettingMenuJson, UserData::SetSettingMenuJson),
        Pref("KEY_SELF_AD_VERSION", 0, UserData::SelfAdVersion, UserData::SetSelfAdVersion, -2),
        TextPref("KEY_SELF_AD_JSON", UserData::SelfAdJson, UserData::SetSelfAdJson),
        Pref("KEY_EXIST_NEW_QUEST_FLG", false, UserData::ExistNewQuestFlg, UserData::SetExistNewQuestFlg,
             true),
        Pref("KEY_ENABLE_BGM_FLG", true, UserData::EnableBgmFlg, UserData::SetEnableBgmFlg, false),
        Pref("KEY_ENABLE_SOUND_FLG", true, UserData::EnableSoundFlg, UserData::SetEnableSoundFlg, false),
        Pref("KEY_BGM_VOLUME", 1.0f, UserData::BgmVolume, UserData::SetBgmVolume, 0.25f),
        Pref("KEY_SOUND_VOLUME", 1.0f, UserData::SoundVolume, UserData::SetSoundVolume, 0.5f),
        TextPref("KEY_USER_ID", UserData::UserId, UserData::SetUserId),
        TextPref("KEY_PUBLIC_ID", UserData::PublicId, UserData::SetPublicId),
        TextPref("KEY_VT_ID", UserData::VtId, UserData::SetVtId),
        TextPref("KEY_USER_NAME", UserData::UserName, UserData::SetUserName),
        Pref("KEY_IS_DATA_TAKEOVER", false, UserData::IsDataTakeover, UserData::SetIsDataTakeover, true),
        Pref("KEY_TUTORIAL_1", true, UserData::Tutorial1, UserData::SetTutorial1, false),
        Pref("KEY_TUTORIAL_2", true, UserData::Tutorial2, UserData::SetTutorial2, false),
        Pref("KEY_TUTORIAL_3", true, UserData::Tutorial3, UserData::SetTutorial3, false),
        Pref("KEY_TUTORIAL_4", true, UserData::Tutorial4, UserData::SetTutorial4, false),
        Pref("KEY_TUTORIAL_5", true, UserData::Tutorial5, UserData::SetTutorial5, false),
        Pref("KEY_TUTORIAL_NEED_REWARD", false, UserData::TutorialNeedReward, UserData::SetTutorialNeedReward,
             true),
        Pref("KEY_REVIEW_PUSH", true, UserData::ReviewPush, UserData::SetReviewPush, false),
        Pref("KEY_REMIND_STAMINA_INFINITY", true, UserData::RemindStaminaInfinity,
             UserData::SetRemindStaminaInfinity, false),
    };
}

TEST_F(UserDataTest, FreshStoreReadsEveryDefault) {
    for (const Preference& p : AllPreferences()) {
        EXPECT_EQ(p.get(), p.defaultValue) << p.key;
    }
}

TEST_F(UserDataTest, EachPropertyKeepsItsValueUnderItsOwnKey) {
    std::vector<Preference> all = AllPreferences();
    for (const Preference& p : all) {
        p.set(p.other);
        EXPECT_TRUE(PreferenceStore::HasKey(p.key)) << p.key;
        for (const Preference& q : all) {
            // Both loops run over the same vector, so comparing addresses tells whether q is the
            // property just set. The others must still read their defaults, which catches two
            // properties sharing a key.
            EXPECT_EQ(q.get(), &q == &p ? q.other : q.defaultValue)
                << "after setting " << p.key << ", " << q.key;
        }
        // Brings the property back to its default before the next one is set.
        PreferenceStore::DeleteKey(p.key);
    }
}

TEST_F(UserDataTest, IntegerBackedFlagsStoreOneOrZeroAndReadOnlyOneAsTrue) {
    for (const char* key : {UserData::KEY_UPDATING_DATABASE, UserData::KEY_IS_DATA_TAKEOVER}) {
        SCOPED_TRACE(key);
        auto get = std::string(key) == UserData::KEY_UPDATING_DATABASE ? UserData::IsUpdatingDatabase
                                                                       : UserData::IsDataTakeover;
        auto set = std::string(key) == UserData::KEY_UPDATING_DATABASE ? UserData::SetIsUpdatingDatabase
                                                                       : UserData::SetIsDataTakeover;
        set(true);
        // The fallback of -1 would show if the key were missing or not stored as an int.
        EXPECT_EQ(PreferenceStore::GetInt(key, -1), 1);
        set(false);
        EXPECT_EQ(PreferenceStore::GetInt(key, -1), 0);
        // 2 is non-zero but still reads as false: the getter looks for exactly 1.
        PreferenceStore::SetInt(key, 2);
        EXPECT_FALSE(get());
        PreferenceStore::SetInt(key, 1);
        EXPECT_TRUE(get());
    }
}

TEST_F(UserDataTest, SavedValuesSurviveAReload) {
    for (const Preference& p : AllPreferences()) {
        p.set(p.other);
    }
    UserData::Save();
    // Empties the store in memory, so the values below can only come from the file.
    PreferenceStore::Reset();
    ASSERT_TRUE(PreferenceStore::Load(mDir / "preferences.json"));
    for (const Preference& p : AllPreferences()) {
        EXPECT_EQ(p.get(), p.other) << p.key;
    }
}

TEST_F(UserDataTest, UnsavedChangeIsLostAndInterruptedSaveKeepsTheOldFile) {
    UserData::SetDatabaseVersion(3);
    UserData::Save();

    UserData::SetDatabaseVersion(4);
    UserData::SetUserId("lost");
    // Throws just before the new file would be renamed over the old one, as if the process had
    // died there.
    engine::Files::SetFaultHookBeforeRename(
        [](const std::filesystem::path&) { throw std::runtime_error("killed"); });
    EXPECT_THROW(UserData::Save(), std::runtime_error);
    engine::Files::SetFaultHookBeforeRename(nullptr);

    PreferenceStore::Reset();
    ASSERT_TRUE(PreferenceStore::Load(mDir / "preferences.json"));
    // The file still holds version 3 from the first save; neither the 4 nor the user id reached
    // it.
    EXPECT_EQ(UserData::DatabaseVersion(), 3);
    EXPECT_EQ(UserData::UserId(), "");
}

TEST_F(UserDataTest, ClearForgetsEveryKey) {
    UserData::SetTutorial1(false);
    UserData::SetUserId("x");
    UserData::Clear();
    // Tutorial1 is true by default, so reading true after it was set to false shows that the key
    // is gone.
    EXPECT_TRUE(UserData::Tutorial1());
    EXPECT_EQ(UserData::UserId(), "");
}

// The lengths of the texts matter: MalformedBoxBytesAreRefused adds them up to find offsets, with
// 5 bytes for UserId, 0 for PublicId, 5 for VtId and 6 for UserName in UTF-8.
UserData::DataBox SampleBox() {
    UserData::DataBox box;
    box.DatabaseVersion = 3;
    box.SettingMenuVersion = -1;
    box.ExistNewQuestFlg = true;
    box.EnableBgmFlg = false;
    box.EnableSoundFlg = true;
    box.UserId = "u-123";
    box.PublicId = "";
    box.VtId = "ab-cd";
    box.UserName = "勇者";
    box.Tutorial1 = false;
    box.Tutorial3 = true;
    box.TutorialNeedReward = true;
    box.RemindStaminaInfinity = true;
    box.mDbData = {0, 1, 2, 255};
    return box;
}

TEST_F(UserDataTest, BoxCarriesThePreferencesBothWays) {
    UserData::SetBgmVolume(0.3f);
    UserData::SetIsUpdatingDatabase(true);
    SampleBox().BoxToData();

    UserData::DataBox copy = UserData::DataBox::GetBox();
    // The database bytes are no preference, so GetBox leaves them empty, and they are filled in by
    // hand for the comparison.
    EXPECT_TRUE(copy.mDbData.empty());
    copy.mDbData = SampleBox().mDbData;
    // Also shows that false values are written: Tutorial1 is false in the box but would read true
    // from a fresh store.
    EXPECT_TRUE(copy == SampleBox());
    // Not part of the box: left as they were.
    EXPECT_EQ(UserData::BgmVolume(), 0.3f);
    EXPECT_TRUE(UserData::IsUpdatingDatabase());

    // BoxToData saved.
    PreferenceStore::Reset();
    ASSERT_TRUE(PreferenceStore::Load(mDir / "preferences.json"));
    EXPECT_EQ(UserData::UserName(), "勇者");
}

TEST_F(UserDataTest, BoxSerializesToAFixedLayout) {
    UserData::DataBox box;
    box.UserId = "ab";
    box.ReviewPush = true;
    box.mDbData = {9};
    // Integers and lengths take four bytes, lowest first, and a flag takes one. A text is its
    // length followed by its bytes, so "ab" gives 2, 0, 0, 0, 'a', 'b' and an empty text four
    // zeros.
    std::vector<uint8_t> expected = {
        'U', 'D', 'B', 'X', 1,   0,   0, 0,             // magic, version
        0,   0,   0,   0,   0,   0,   0, 0,             // DatabaseVersion, SettingMenuVersion
        0,   0,   0,                                    // ExistNewQuestFlg, EnableBgmFlg, EnableSoundFlg
        2,   0,   0,   0,   'a', 'b',                   // UserId
        0,   0,   0,   0,   0,   0,   0, 0, 0, 0, 0, 0, // PublicId, VtId, UserName
        0,   0,   0,   0,   0,   0,   1, 0, // Tutorial1..5, TutorialNeedReward, ReviewPush, RemindStaminaInfinity
        1,   0,   0,   0,   9,              // mDbData
    };
    EXPECT_EQ(box.Serialize(), expected);
    EXPECT_TRUE(UserData::DataBox::Deserialize(expected) == box);
    EXPECT_TRUE(UserData::DataBox::Deserialize(SampleBox().Serialize()) == SampleBox());
}

TEST_F(UserDataTest, MalformedBoxBytesAreRefused) {
    const std::vector<uint8_t> good = SampleBox().Serialize();
    auto with = [&](std::size_t at, uint8_t value) {
        std::vector<uint8_t> bytes = good;
        bytes[at] = value;
        return bytes;
    };
    // Magic, format version and two integers make 16 bytes, and three flags follow, so the length
    // of UserId starts at 19.
    const std::size_t userIdLength = 4 + 4 + 4 + 4 + 3;
    // Adds a four-byte length and the bytes of each of the four texts: 19 + 9 + 4 + 9 + 10 = 51.
    const std::size_t tutorial1 = userIdLength + 4 + 5 + 4 + 0 + 4 + 5 + 4 + 6;
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
    };
    // Each entry damages one thing in a good box. Offset 16 is the first flag, which may only be 0
    // or 1. Writing 0x7f to the highest length byte claims about two billion bytes of text, which
    // must be refused for running past the end. 0xff over the first letter of UserId can never
    // occur in UTF-8.
    std::vector<Case> cases = {
        {"empty", {}},
        {"magic only", {'U', 'D', 'B', 'X'}},
        {"other magic", with(0, 'X')},
        {"other version", with(4, 2)},
        {"boolean 2", with(16, 2)},
        {"boolean 255 later", with(tutorial1, 255)},
        {"text length past the end", with(userIdLength + 3, 0x7f)},
        {"invalid UTF-8", with(userIdLength + 4, 0xff)},
        {"truncated", std::vector<uint8_t>(good.begin(), good.end() - 1)},
        {"trailing byte",
         [&] {
             auto b = good;
             b.push_back(0);
             return b;
         }()},
    };
    // SampleBox sets Tutorial1 to false, so a byte other than 0 here means that the summed offset
    // no longer fits the sample.
    ASSERT_EQ(good[tutorial1], 0) << "Tutorial1 offset";
    for (const Case& c : cases) {
        EXPECT_THROW(UserData::DataBox::Deserialize(c.bytes), SerializationError) << c.name;
    }
}

} // namespace
