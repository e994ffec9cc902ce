#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Every small setting or flag of the game under one named key with one default, over the
// engine's preference store. Setters change memory only; Save() writes the store atomically.
// There is no copy here: every getter reads the store.
class UserData {
public:
    static constexpr const char* KEY_DATABASE_VERSION = "KEY_DATABASE_VERSION";
    static constexpr const char* KEY_UPDATING_DATABASE = "KEY_UPDATING_DATABASE";
    static constexpr const char* KEY_SETTING_MENU_VERSION = "KEY_SETTING_MENU_VERSION";
    static constexpr const char* KEY_SETTING_MENU_JSON = "KEY_SETTING_MENU_JSON";
    static constexpr const char* KEY_SELF_AD_VERSION = "KEY_SELF_AD_VERSION";
    static constexpr const char* KEY_SELF_AD_JSON = "KEY_SELF_AD_JSON";
    static constexpr const char* KEY_EXIST_NEW_QUEST_FLG = "KEY_EXIST_NEW_QUEST_FLG";
    static constexpr const char* KEY_ENABLE_BGM_FLG = "KEY_ENABLE_BGM_FLG";
    static constexpr const char* KEY_ENABLE_SOUND_FLG = "KEY_ENABLE_SOUND_FLG";
    static constexpr const char* KEY_BGM_VOLUME = "KEY_BGM_VOLUME";
    static constexpr const char* KEY_SOUND_VOLUME = "KEY_SOUND_VOLUME";
    static constexpr const char* KEY_USER_ID = "KEY_USER_ID";
    static constexpr const char* KEY_PUBLIC_ID = "KEY_PUBLIC_ID";
    static constexpr const char* KEY_VT_ID = "KEY_VT_ID";
    static constexpr const char* KEY_USER_NAME = "KEY_USER_NAME";
    static constexpr const char* KEY_IS_DATA_TAKEOVER = "KEY_IS_DATA_TAKEOVER";
    static constexpr const char* KEY_TUTORIAL_1 = "KEY_TUTORIAL_1";
    static constexpr const char* KEY_TUTORIAL_2 = "KEY_TUTORIAL_2";
    static constexpr const char* KEY_TUTORIAL_3 = "KEY_TUTORIAL_3";
    static constexpr const char* KEY_TUTORIAL_4 = "KEY_TUTORIAL_4";
    static constexpr const char* KEY_TUTORIAL_5 = "KEY_TUTORIAL_5";
    static constexpr const char* KEY_TUTORIAL_NEED_REWARD = "KEY_TUTORIAL_NEED_REWARD";
    static constexpr const char* KEY_REVIEW_PUSH = "KEY_REVIEW_PUSH";
    static constexpr const char* KEY_REMIND_STAMINA_INFINITY = "KEY_REMIND_STAMINA_INFINITY";

    static constexpr int DEF_DATABASE_VERSION = 0;
    static constexpr bool DEF_UPDATING_DATABASE = false;
    static constexpr int DEF_SETTING_MENU_VERSION = 0;
    static constexpr const char* DEF_SETTING_MENU_JSON = "";
    static constexpr int DEF_SELF_AD_VERSION = 0;
    static constexpr const char* DEF_SELF_AD_JSON = "";
    static constexpr bool DEF_EXIST_NEW_QUEST_FLG = false;
    static constexpr bool DEF_ENABLE_BGM_FLG = true;
    static constexpr bool DEF_ENABLE_SOUND_FLG = true;
    static constexpr float DEF_BGM_VOLUME = 1.0f;
    static constexpr float DEF_SOUND_VOLUME = 1.0f;
    static constexpr const char* DEF_USER_ID = "";
    static constexpr const char* DEF_PUBLIC_ID = "";
    static constexpr const char* DEF_VT_ID = "";
    static constexpr const char* DEF_USER_NAME = "";
    static constexpr bool DEF_IS_DATA_TAKEOVER = false;
    static constexpr bool DEF_TUTORIAL_1 = true;
    static constexpr bool DEF_TUTORIAL_2 = true;
    static constexpr bool DEF_TUTORIAL_3 = true;
    static constexpr bool DEF_TUTORIAL_4 = true;
    static constexpr bool DEF_TUTORIAL_5 = true;
    static constexpr bool DEF_TUTORIAL_NEED_REWARD = false;
    static constexpr bool DEF_REVIEW_PUSH = true;
    static constexpr bool DEF_REMIND_STAMINA_INFINITY = true;

    static int DatabaseVersion();
    static void SetDatabaseVersion(int value);
    // Kept as the integer 1 or 0; any other stored integer reads as false.
    static bool IsUpdatingDatabase();
    static void SetIsUpdatingDatabase(bool value);
    static int SettingMenuVersion();
    static void SetSettingMenuVersion(int value);
    static std::string SettingMenuJson();
    static void SetSettingMenuJson(std::string_view value);
    static int SelfAdVersion();
    static void SetSelfAdVersion(int value);
    static std::string SelfAdJson();
    static void SetSelfAdJson(std::string_view value);
    static bool ExistNewQuestFlg();
    static void SetExistNewQuestFlg(bool value);
    static bool EnableBgmFlg();
    static void SetEnableBgmFlg(bool value);
    static bool EnableSoundFlg();
    static void SetEnableSoundFlg(bool value);
    static float BgmVolume();
    static void SetBgmVolume(float value);
    static float SoundVolume();
    static void SetSoundVolume(float value);
    static std::string UserId();
    static void SetUserId(std::string_view value);
    static std::string PublicId();
    static void SetPublicId(std::string_view value);
    static std::string VtId();
    static void SetVtId(std::string_view value);
    static std::string UserName();
    static void SetUserName(std::string_view value);
    // Kept as the integer 1 or 0; any other stored integer reads as false.
    static bool IsDataTakeover();
    static void SetIsDataTakeover(bool value);
    static bool Tutorial1();
    static void SetTutorial1(bool value);
    static bool Tutorial2();
    static void SetTutorial2(bool value);
    static bool Tutorial3();
    static void SetTutorial3(bool value);
    static bool Tutorial4();
    static void SetTutorial4(bool value);
    static bool Tutorial5();
    static void SetTutorial5(bool value);
    static bool TutorialNeedReward();
    static void SetTutorialNeedReward(bool value);
    static bool ReviewPush();
    static void SetReviewPush(bool value);
    static bool RemindStaminaInfinity();
    static void SetRemindStaminaInfinity(bool value);

    // Writes every pending change to disk, atomically; throws engine::IoError.
    static void Save();
    static void Clear();

    class DataBox;
};

// The player's save data in one record: a copy of the preferences that travel with it and the
// whole database file. Serialized in a format of our own; only this program reads it.
class UserData::DataBox {
public:
    // Identifies the record in a serialized payload.
    static constexpr uint8_t MAGIC[4] = {'U', 'D', 'B', 'X'};
    static constexpr uint32_t VERSION = 1;

    // A new box with the preferences copied in; mDbData is left for the caller to fill.
    static DataBox GetBox();
    void DataToBox();
    // Stores every preference of the box and saves; installing mDbData is the caller's.
    void BoxToData() const;

    // Magic, version, the fields in declaration order (integers little-endian, booleans as one
    // byte 0 or 1, texts and mDbData as a 32-bit length and their bytes), nothing after.
    std::vector<uint8_t> Serialize() const;
    // Strict: any deviation from that layout throws DataBoxFormatError.
    static DataBox Deserialize(std::span<const uint8_t> bytes);

    int DatabaseVersion = 0;
    int SettingMenuVersion = 0;
    bool ExistNewQuestFlg = false;
    bool EnableBgmFlg = false;
    bool EnableSoundFlg = false;
    std::string UserId;
    std::string PublicId;
    std::string VtId;
    std::string UserName;
    bool Tutorial1 = false;
    bool Tutorial2 = false;
    bool Tutorial3 = false;
    bool Tutorial4 = false;
    bool Tutorial5 = false;
    bool TutorialNeedReward = false;
    bool ReviewPush = false;
    bool RemindStaminaInfinity = false;
    std::vector<uint8_t> mDbData;

    friend bool operator==(const DataBox&, const DataBox&) = default;
};
