/*
 * Reads and writes the game's small settings through the preference store, and packs part of them
 * with the database bytes into one binary record. The accessors pair a key with its default and go
 * straight to PreferenceStore. DataBox copies settings out with DataToBox and back with BoxToData,
 * while Serialize and Deserialize turn the box into bytes and back through BoxWriter and
 * BoxReader. Those two must handle the same fields in the same order, because the bytes carry no
 * field tags.
 */
#include "data/save/UserData.h"

#include "data/save/SerializationError.h"
#include "engine/core/Utf8.h"
#include "engine/platform/PreferenceStore.h"

#include <cstring>
#include <limits>

using engine::PreferenceStore;

namespace {

// The default becomes 1 or 0 first, so it passes the same comparison as a stored value.
// IsUpdatingDatabase and IsDataTakeover use this integer form; the other flags here go through
// GetBool.
bool GetIntFlag(const char* key, bool defVal) { return PreferenceStore::GetInt(key, defVal ? 1 : 0) == 1; }

// Writes the form GetIntFlag reads, so a flag must use both helpers or neither.
void SetIntFlag(const char* key, bool value) { PreferenceStore::SetInt(key, value ? 1 : 0); }

} // namespace

int UserData::DatabaseVersion() {
    return PreferenceStore::GetInt(KEY_DATABASE_VERSION, DEF_DATABASE_VERSION);
}
void UserData::SetDatabaseVersion(int value) { PreferenceStore::SetInt(KEY_DATABASE_VERSION, value); }
bool UserData::IsUpdatingDatabase() { return GetIntFlag(KEY_UPDATING_DATABASE, DEF_UPDATING_DATABASE); }
void UserData::SetIsUpdatingDatabase(bool value) { SetIntFlag(KEY_UPDATING_DATABASE, value); }
int UserData::SettingMenuVersion() {
    return PreferenceStore::GetInt(KEY_SETTING_MENU_VERSION, DEF_SETTING_MENU_VERSION);
}
void UserData::SetSettingMenuVersion(int value) { PreferenceStore::SetInt(KEY_SETTING_MENU_VERSION, value); }
std::string UserData::SettingMenuJson() {
    return PreferenceStore::GetString(KEY_SETTING_MENU_JSON, DEF_SETTING_MENU_JSON);
}
void UserData::SetSettingMenuJson(std::string_view value) {
    PreferenceStore::SetString(KEY_SETTING_MENU_JSON, value);
}
int UserData::SelfAdVersion() { return PreferenceStore::GetInt(KEY_SELF_AD_VERSION, DEF_SELF_AD_VERSION); }
void UserData::SetSelfAdVersion(int value) { PreferenceStore::SetInt(KEY_SELF_AD_VERSION, value); }
std::string UserData::SelfAdJson() { return PreferenceStore::GetString(KEY_SELF_AD_JSON, DEF_SELF_AD_JSON); }
void UserData::SetSelfAdJson(std::string_view value) { PreferenceStore::SetString(KEY_SELF_AD_JSON, value); }
bool UserData::ExistNewQuestFlg() {
    return PreferenceStore::GetBool(KEY_EXIST_NEW_QUEST_FLG, DEF_EXIST_NEW_QUEST_FLG);
}
void UserData::SetExistNewQuestFlg(bool value) { PreferenceStore::SetBool(KEY_EXIST_NEW_QUEST_FLG, value); }
bool UserData::EnableBgmFlg() { return PreferenceStore::GetBool(KEY_ENABLE_BGM_FLG, DEF_ENABLE_BGM_FLG); }
void UserData::SetEnableBgmFlg(bool value) { PreferenceStore::SetBool(KEY_ENABLE_BGM_FLG, value); }
bool UserData::EnableSoundFlg() {
    return PreferenceStore::GetBool(KEY_ENABLE_SOUND_FLG, DEF_ENABLE_SOUND_FLG);
}
void UserData::SetEnableSoundFlg(bool value) { PreferenceStore::SetBool(KEY_ENABLE_SOUND_FLG, value); }
// The two volumes are not fields of DataBox, so BoxToData leaves the stored ones as they are.
float UserData::BgmVolume() { return PreferenceStore::GetFloat(KEY_BGM_VOLUME, DEF_BGM_VOLUME); }
void UserData::SetBgmVolume(float value) { PreferenceStore::SetFloat(KEY_BGM_VOLUME, value); }
float UserData::SoundVolume() { return PreferenceStore::GetFloat(KEY_SOUND_VOLUME, DEF_SOUND_VOLUME); }
void UserData::SetSoundVolume(float value) { PreferenceStore::SetFloat(KEY_SOUND_VOLUME, value); }
std::string UserData::UserId() { return PreferenceStore::GetString(KEY_USER_ID, DEF_USER_ID); }
void UserData::SetUserId(std::string_view value) { PreferenceStore::SetString(KEY_USER_ID, value); }
std::string UserData::PublicId() { return PreferenceStore::GetString(KEY_PUBLIC_ID, DEF_PUBLIC_ID); }
void UserData::SetPublicId(std::string_view value) { PreferenceStore::SetString(KEY_PUBLIC_ID, value); }
std::string UserData::VtId() { return PreferenceStore::GetString(KEY_VT_ID, DEF_VT_ID); }
void UserData::SetVtId(std::string_view value) { PreferenceStore::SetString(KEY_VT_ID, value); }
std::string UserData::UserName() { return PreferenceStore::GetString(KEY_USER_NAME, DEF_USER_NAME); }
void UserData::SetUserName(std::string_view value) { PreferenceStore::SetString(KEY_USER_NAME, value); }
bool UserData::IsDataTakeover() { return GetIntFlag(KEY_IS_DATA_TAKEOVER, DEF_IS_DATA_TAKEOVER); }
void UserData::SetIsDataTakeover(bool value) { SetIntFlag(KEY_IS_DATA_TAKEOVER, value); }
// The tutorial flags default to true in the store, while the fields of a bare DataBox start as
// false.
bool UserData::Tutorial1() { return PreferenceStore::GetBool(KEY_TUTORIAL_1, DEF_TUTORIAL_1); }
void UserData::SetTutorial1(bool value) { PreferenceStore::SetBool(KEY_TUTORIAL_1, value); }
bool UserData::Tutorial2() { return PreferenceStore::GetBool(KEY_TUTORIAL_2, DEF_TUTORIAL_2); }
void UserData::SetTutorial2(bool value) { PreferenceStore::SetBool(KEY_TUTORIAL_2, value); }
bool UserData::Tutorial3() { return PreferenceStore::GetBool(KEY_TUTORIAL_3, DEF_TUTORIAL_3); }
void UserData::SetTutorial3(bool value) { PreferenceStore::SetBool(KEY_TUTORIAL_3, value); }
bool UserData::Tutorial4() { return PreferenceStore::GetBool(KEY_TUTORIAL_4, DEF_TUTORIAL_4); }
void UserData::SetTutorial4(bool value) { PreferenceStore::SetBool(KEY_TUTORIAL_4, value); }
bool UserData::Tutorial5() { return PreferenceStore::GetBool(KEY_TUTORIAL_5, DEF_TUTORIAL_5); }
void UserData::SetTutorial5(bool value) { PreferenceStore::SetBool(KEY_TUTORIAL_5, value); }
bool UserData::TutorialNeedReward() {
    return PreferenceStore::GetBool(KEY_TUTORIAL_NEED_REWARD, DEF_TUTORIAL_NEED_REWARD);
}
void UserData::SetTutorialNeedReward(bool value) {
    PreferenceStore::SetBool(KEY_TUTORIAL_NEED_REWARD, value);
}
bool UserData::ReviewPush() { return PreferenceStore::GetBool(KEY_REVIEW_PUSH, DEF_REVIEW_PUSH); }
void UserData::SetReviewPush(bool value) { PreferenceStore::SetBool(KEY_REVIEW_PUSH, value); }
bool UserData::RemindStaminaInfinity() {
    return PreferenceStore::GetBool(KEY_REMIND_STAMINA_INFINITY, DEF_REMIND_STAMINA_INFINITY);
}
void UserData::SetRemindStaminaInfinity(bool value) {
    PreferenceStore::SetBool(KEY_REMIND_STAMINA_INFINITY, value);
}

void UserData::Save() { PreferenceStore::Save(); }
void UserData::Clear() { PreferenceStore::DeleteAll(); }

namespace {

// Builds the record by appending to one growing buffer. Its encodings mirror BoxReader's, so a
// change to one needs the same change in the other.
class BoxWriter {
public:
    // Emits the low byte first whatever the host's byte order: 0x01020304 becomes 04 03 02 01.
    void U32(uint32_t value) {
        for (int shift = 0; shift < 32; shift += 8) {
            mBytes.push_back(static_cast<uint8_t>(value >> shift));
        }
    }
    // The cast keeps the bit pattern: -1 is written as FF FF FF FF, and BoxReader::I32 turns it
    // back into -1.
    void I32(int value) { U32(static_cast<uint32_t>(value)); }
    void Bool(bool value) { mBytes.push_back(value ? 1 : 0); }
    void Bytes(std::span<const uint8_t> bytes) {
        // Checked before the cast below, because a wrapped length would make the reader take
        // leftover content for the next fields.
        if (bytes.size() > std::numeric_limits<uint32_t>::max()) {
            throw SerializationError("save box field too large");
        }
        U32(static_cast<uint32_t>(bytes.size()));
        mBytes.insert(mBytes.end(), bytes.begin(), bytes.end());
    }
    // The length counts bytes, not characters, so a two-byte UTF-8 letter adds 2. BoxReader::Text
    // accepts only valid UTF-8, so the text must already be that.
    void Text(const std::string& text) {
        Bytes({reinterpret_cast<const uint8_t*>(text.data()), text.size()});
    }
    void Raw(std::span<const uint8_t> bytes) { mBytes.insert(mBytes.end(), bytes.begin(), bytes.end()); }

    // Moves the buffer out, so this must be the last call on a writer.
    std::vector<uint8_t> Take() { return std::move(mBytes); }

private:
    std::vector<uint8_t> mBytes;
};

// Every read is checked against the bytes that remain, so a damaged length can never reach
// past the end or make us allocate more than the payload holds.
class BoxReader {
public:
    explicit BoxReader(std::span<const uint8_t> bytes) : mBytes(bytes) {}

    // The other reads all go through here. mPos never passes the end, so the subtraction cannot
    // wrap, whereas mPos + count could overflow. With 10 bytes, mPos 8 and count 4, only 2 remain,
    // so it throws and mPos stays 8. The result is a view into the caller's bytes, not a copy.
    std::span<const uint8_t> Raw(std::size_t count, const char* field) {
        if (count > mBytes.size() - mPos) {
            throw SerializationError(std::string("save box truncated at ") + field);
        }
        std::span<const uint8_t> part = mBytes.subspan(mPos, count);
        mPos += count;
        return part;
    }
    uint32_t U32(const char* field) {
        std::span<const uint8_t> raw = Raw(4, field);
        // Each byte is widened to unsigned 32 bits before shifting; as a plain int, a high raw[3]
        // would be shifted into the sign bit.
        return static_cast<uint32_t>(raw[0]) | static_cast<uint32_t>(raw[1]) << 8 |
               static_cast<uint32_t>(raw[2]) << 16 | static_cast<uint32_t>(raw[3]) << 24;
    }
    int I32(const char* field) { return static_cast<int>(U32(field)); }
    bool Bool(const char* field) {
        uint8_t value = Raw(1, field)[0];
        // Only 0 and 1 pass, so a boolean has one encoding and a misaligned record is more likely
        // to be noticed.
        if (value > 1) {
            throw SerializationError(std::string("save box field ") + field + " is not a boolean");
        }
        return value == 1;
    }
    std::vector<uint8_t> Bytes(const char* field) {
        uint32_t length = U32(field);
        std::span<const uint8_t> raw = Raw(length, field);
        return {raw.begin(), raw.end()};
    }
    std::string Text(const char* field) {
        uint32_t length = U32(field);
        std::span<const uint8_t> raw = Raw(length, field);
        // Built from pointer and size, so a zero byte inside the text is kept rather than ending
        // it.
        std::string text(reinterpret_cast<const char*>(raw.data()), raw.size());
        if (!engine::Utf8::IsValid(text)) {
            throw SerializationError(std::string("save box field ") + field + " is not UTF-8");
        }
        return text;
    }
    // Belongs after the last field, where leftover bytes mean that the payload does not match the
    // layout.
    void End() const {
        if (mPos != mBytes.size()) {
            throw SerializationError("save box has trailing bytes");
        }
    }

private:
    // Only a view: the bytes passed in must outlive the reader.
    std::span<const uint8_t> mBytes;
    std::size_t mPos = 0;
};

} // namespace

UserData::DataBox UserData::DataBox::GetBox() {
    DataBox box;
    box.DataToBox();
    return box;
}

// The getters need the UserData:: prefix, because inside DataBox the fields of the same names hide
// them. mDbData is not touched, so a refilled box keeps its database bytes.
void UserData::DataBox::DataToBox() {
    DatabaseVersion = UserData::DatabaseVersion();
    SettingMenuVersion = UserData::SettingMenuVersion();
    ExistNewQuestFlg = UserData::ExistNewQuestFlg();
    EnableBgmFlg = UserData::EnableBgmFlg();
    EnableSoundFlg = UserData::EnableSoundFlg();
    UserId = UserData::UserId();
    PublicId = UserData::PublicId();
    VtId = UserData::VtId();
    UserName = UserData::UserName();
    Tutorial1 = UserData::Tutorial1();
    Tutorial2 = UserData::Tutorial2();
    Tutorial3 = UserData::Tutorial3();
    Tutorial4 = UserData::Tutorial4();
    Tutorial5 = UserData::Tutorial5();
    TutorialNeedReward = UserData::TutorialNeedReward();
    ReviewPush = UserData::ReviewPush();
    RemindStaminaInfinity = UserData::RemindStaminaInfinity();
}

// Overwrites the carried settings without comparing. A default-constructed box would store false
// for EnableBgmFlg, whose store default is true, so fill the box first.
void UserData::DataBox::BoxToData() const {
    UserData::SetDatabaseVersion(DatabaseVersion);
    UserData::SetSettingMenuVersion(SettingMenuVersion);
    UserData::SetExistNewQuestFlg(ExistNewQuestFlg);
    UserData::SetEnableBgmFlg(EnableBgmFlg);
    UserData::SetEnableSoundFlg(EnableSoundFlg);
    UserData::SetUserId(UserId);
    UserData::SetPublicId(PublicId);
    UserData::SetVtId(VtId);
    UserData::SetUserName(UserName);
    UserData::SetTutorial1(Tutorial1);
    UserData::SetTutorial2(Tutorial2);
    UserData::SetTutorial3(Tutorial3);
    UserData::SetTutorial4(Tutorial4);
    UserData::SetTutorial5(Tutorial5);
    UserData::SetTutorialNeedReward(TutorialNeedReward);
    UserData::SetReviewPush(ReviewPush);
    UserData::SetRemindStaminaInfinity(RemindStaminaInfinity);
    // Called once after all the setters, so the complete set is saved together. If it throws, the
    // setters have already run.
    UserData::Save();
}

// The calls must match Deserialize in order and type, and a changed layout needs a new VERSION.
// With empty texts and no database the record takes 47 bytes: 4 magic, 4 version, 8 for two
// integers, 11 booleans, 16 for four text lengths and 4 for the length of mDbData.
std::vector<uint8_t> UserData::DataBox::Serialize() const {
    BoxWriter out;
    out.Raw(MAGIC);
    out.U32(VERSION);
    out.I32(DatabaseVersion);
    out.I32(SettingMenuVersion);
    out.Bool(ExistNewQuestFlg);
    out.Bool(EnableBgmFlg);
    out.Bool(EnableSoundFlg);
    out.Text(UserId);
    out.Text(PublicId);
    out.Text(VtId);
    out.Text(UserName);
    out.Bool(Tutorial1);
    out.Bool(Tutorial2);
    out.Bool(Tutorial3);
    out.Bool(Tutorial4);
    out.Bool(Tutorial5);
    out.Bool(TutorialNeedReward);
    out.Bool(ReviewPush);
    out.Bool(RemindStaminaInfinity);
    out.Bytes(mDbData);
    return out.Take();
}

// Fills a local box and returns it only when every check has passed, so a SerializationError
// leaves no half-read box behind. Preferences stay untouched until BoxToData is called.
UserData::DataBox UserData::DataBox::Deserialize(std::span<const uint8_t> bytes) {
    BoxReader in(bytes);
    std::span<const uint8_t> magic = in.Raw(sizeof MAGIC, "magic");
    if (std::memcmp(magic.data(), MAGIC, sizeof MAGIC) != 0) {
        throw SerializationError("payload is not a save box");
    }
    uint32_t version = in.U32("version");
    // Needs an exact match: older and newer versions are both refused, as no conversion is done
    // here.
    if (version != VERSION) {
        throw SerializationError("save box version " + std::to_string(version) + " is not supported");
    }
    DataBox box;
    // Two neighbouring fields of one type read in swapped order could pass without an error and
    // land in each other's place, so keep this list in step with Serialize.
    box.DatabaseVersion = in.I32("DatabaseVersion");
    box.SettingMenuVersion = in.I32("SettingMenuVersion");
    box.ExistNewQuestFlg = in.Bool("ExistNewQuestFlg");
    box.EnableBgmFlg = in.Bool("EnableBgmFlg");
    box.EnableSoundFlg = in.Bool("EnableSoundFlg");
    box.UserId = in.Text("UserId");
    box.PublicId = in.Text("PublicId");
    box.VtId = in.Text("VtId");
    box.UserName = in.Text("UserName");
    box.Tutorial1 = in.Bool("Tutorial1");
    box.Tutorial2 = in.Bool("Tutorial2");
    box.Tutorial3 = in.Bool("Tutorial3");
    box.Tutorial4 = in.Bool("Tutorial4");
    box.Tutorial5 = in.Bool("Tutorial5");
    box.TutorialNeedReward = in.Bool("TutorialNeedReward");
    box.ReviewPush = in.Bool("ReviewPush");
    box.RemindStaminaInfinity = in.Bool("RemindStaminaInfinity");
    box.mDbData = in.Bytes("mDbData");
    in.End();
    return box;
}
