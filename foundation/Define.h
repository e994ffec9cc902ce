/*
 * Gathers the game's compile-time constants and declares the few values that can only be found at
 * run time. The constants need no object and no start-up order, so other constants and static
 * initialisers can use them freely. The functions differ: they depend on the settings or on a
 * registered stock source being ready when they are called. Their results can change between
 * calls, so a caller that needs one consistent value should keep the first result.
 */
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <string>

#include "foundation/Decimal.h"

// A forward declaration is enough because only a pointer is passed here; the source file includes
// the full type to call it.
class IBigBagStock;

// Fixed values shared by the whole game. Texts are plain C strings so that they pass straight
// into std::string and std::string_view parameters. What differs per deployment (server, store
// and contact pages, the save-data key and IV) comes from the engine's settings file and is read
// through the functions at the end.
class Define {
public:
    // Being constexpr, it can steer an "if constexpr", and changing it means recompiling whatever
    // includes this header.
    static constexpr bool DEBUG = false;
    static constexpr int AppVersion = 6;
    static constexpr int DataVersion = 2;
    static constexpr int NoticeVersion = 1;

    static constexpr const char* PERIOD = ".";
    static constexpr const char* ENTER = "\n";
    static constexpr const char* HYPHEN = "-";
    static constexpr const char* LEVEL = "Lv.";
    static constexpr const char* PERCENT = "%";
    static constexpr const char* NOTHING = "---";
    static constexpr const char* EQUIP_MARK = "E";
    // Single-character forms of PERIOD and ENTER, for parameters that take a char and not a
    // string.
    static constexpr char CHAR_PERIOD = '.';
    static constexpr char CHAR_ENTER = '\n';
    static constexpr char CHAR_COLON = ':';
    // This sign and the next lie outside ASCII and take three bytes each in UTF-8, so they have to
    // be strings; one char cannot hold them.
    static constexpr const char* DOUBLE_BYTE_COMMA = "、";
    static constexpr const char* DOUBLE_BYTE_INFINITY = "∞";

    // The numbers bind arguments by position: name, current floor, floor count. "A", 2 and 5 give
    // "A 階層2/5".
    static constexpr const char* STAGE_NAME_WITH_FLOOR = "{0} 階層{1}/{2}";
    // The round takes position 1, which moves the floor pair to 2 and 3. Arguments prepared for
    // the format above would therefore land in the wrong places.
    static constexpr const char* STAGE_NAME_WITH_FLOOR_AND_ROUND = "{0} {1}周目 階層{2}/{3}";
    static constexpr const char* STATE_NAME_WITH_TIME = "{0} {1}秒";
    // Takes the name alone, since the infinity sign stands where the timed form has its seconds.
    static constexpr const char* STATE_NAME_INFINITY = "{0} ∞";
    static constexpr const char* STAGE_LEVEL_WITH_BOSS_FLOOR = "敵レベル{0}～  ボス階層{1}";
    static constexpr const char* GET_REWARD_COIN = "獲得コイン {0}枚";
    static constexpr const char* EXPIRATION_DATE = "有効期限 {0}";
    // The three reward forms take different arguments: none here, where the text says there is no
    // reward, a name in the second, and a name with a count in the third.
    static constexpr const char* GET_REWARD_ITEM_1 = "報酬 なし";
    static constexpr const char* GET_REWARD_ITEM_2 = "報酬 {0}";
    static constexpr const char* GET_REWARD_ITEM_3 = "報酬 {0} ×{1}";
    static constexpr const char* STAGE_BATTLE_NUM = "やっつけた敵の数 {0}";
    // Indexed by equipment kind − 1 (kinds 1 to 6).
    static constexpr std::array<const char*, 6> TOAST_GET_EQUIP_ITEM = {
        "入手！武器 {0}",   "入手！体防具 {0}", "入手！頭防具 {0}",
        "入手！手防具 {0}", "入手！足防具 {0}", "入手！その他装備 {0}",
    };
    static constexpr const char* TOAST_GET_POWERUP_ITEM = "入手！強化素材 {0}";

    static constexpr const char* SOUND_BUTTON = "sound_button";
    static constexpr const char* SOUND_CANCEL = "sound_cancel";
    static constexpr const char* SOUND_LOCK = "sound_lock";
    static constexpr const char* SOUND_WA_DAIKO = "sound_taiko_1";
    static constexpr const char* SOUND_HYOUSHIGI = "sound_hyoushigi";
    static constexpr const char* SOUND_CASH_REGISTER = "sound_cashregister";
    static constexpr const char* SOUND_START = "sound_start";
    static constexpr const char* SOUND_ANNOUNCE = "sound_announce";
    static constexpr const char* SOUND_SUCCESS = "sound_success";
    static constexpr const char* SOUND_FAILED = "sound_failed";
    static constexpr const char* SOUND_POPUP = "sound_popup";
    static constexpr const char* SOUND_PINPON = "sound_pinpon";
    static constexpr const char* SOUND_DISAPPERANCE = "sound_disappearance";
    // The constants count from 1 but the sound names count from 000, so number n maps to n − 1 in
    // three digits: 1 is "000" and 10 is "009".
    static constexpr const char* SOUND_BATTLE_1 = "sound_battle_000";
    static constexpr const char* SOUND_BATTLE_9 = "sound_battle_008";
    static constexpr const char* SOUND_BATTLE_10 = "sound_battle_009";
    static constexpr const char* SOUND_HEAL_1 = "sound_heal_1";
    static constexpr const char* SOUND_ENCOUNTING = "sound_encounting";
    static constexpr const char* SOUND_LEVELUP = "sound_levelup";

    // These names can be passed to FadeManager::LoadLevel, which hands them to the scene manager,
    // so they must match the scene names known there exactly.
    static constexpr const char* SCENE_SECOND = "Second";
    static constexpr const char* SCENE_TITLE = "Title";
    static constexpr const char* SCENE_OPENING = "Opening";
    static constexpr const char* SCENE_LOADING = "Loading";
    static constexpr const char* SCENE_MAIN_MENU = "MainMenu";
    static constexpr const char* SCENE_BATTLE = "Battle";

    // Status ids and the item ids below are both plain ints with overlapping values: 1 is HP here
    // and RANKUP there. The compiler cannot catch a mix-up, so keep track of which set a number
    // belongs to.
    static constexpr int DB_STATUS_ID_HP = 1;
    static constexpr int DB_STATUS_ID_MP = 2;
    static constexpr int DB_STATUS_ID_STR = 3;
    static constexpr int DB_STATUS_ID_VIT = 4;
    static constexpr int DB_STATUS_ID_HIT = 5;
    static constexpr int DB_STATUS_ID_AVOID = 6;
    static constexpr int DB_STATUS_ID_ATK_SPEED = 61;
    static constexpr int DB_STATUS_ID_USE_MP = 81;
    static constexpr int DB_STATUS_ID_COOLTIME = 82;
    // Rate ids cannot be derived from the plain ids by a fixed offset: HP goes from 1 to 251 and
    // MP from 2 to 252, but attack speed goes from 61 to 257.
    static constexpr int DB_STATUS_ID_HP_RATE = 251;
    static constexpr int DB_STATUS_ID_MP_RATE = 252;
    static constexpr int DB_STATUS_ID_ATK_SPEED_RATE = 257;

    static constexpr int DB_EX_ITEM_ID_FIRE = 101;
    static constexpr int DB_EX_ITEM_ID_WATER = 102;
    static constexpr int DB_EX_ITEM_ID_WIND = 103;
    static constexpr int DB_EX_ITEM_ID_EARTH = 104;
    static constexpr int DB_EX_ITEM_ID_THUNDER = 105;
    static constexpr int DB_EX_ITEM_ID_PLANT = 106;
    static constexpr int DB_EX_ITEM_ID_RANKUP = 1;
    static constexpr int DB_EX_ITEM_ID_LEVELUP = 2;
    static constexpr int DB_EX_ITEM_ID_LIMITBREAK = 3;
    static constexpr int DB_EX_ITEM_ID_GRADEUP_1 = 4;
    static constexpr int DB_EX_ITEM_ID_GRADEUP_2 = 5;
    static constexpr int DB_EX_ITEM_ID_CHANGE_OPTION = 6;
    static constexpr int DB_EX_ITEM_ID_CHANGE_MATERIAL = 7;
    static constexpr int DB_EX_ITEM_ID_CHANGE_NICKNAME = 8;
    static constexpr int DB_EX_ITEM_ID_CREATE_SKILL = 9;
    static constexpr int DB_EX_ITEM_ID_CHANGE_SKILL_CUSTOM = 10;
    static constexpr int DB_EX_ITEM_ID_CREATE_ITEM = 11;
    static constexpr int DB_EX_ITEM_ID_REINCARNATE_STONE = 201;
    static constexpr int DB_EX_ITEM_ID_GOLD_COIN = 202;
    static constexpr int DB_EX_ITEM_ID_INFINITY_STAMINA = 261;
    static constexpr int DB_EX_ITEM_ID_BIG_BAG = 262;
    static constexpr int DB_EX_ITEM_ID_AUTO_SELL = 263;
    // Not a real item: the id under which talent points are listed like one.
    static constexpr int DB_EX_ITEM_ID_EXP_LEVEL_POINT = 99999;

    static constexpr int DB_MEMBER_ID_ELIZA = 1503;
    static constexpr int DB_DUNGEON_ID_SOZAI = 4501;

    // Mantissa 2 at scale 1 is exactly 0.2, without the rounding a binary float would bring. Parts
    // outside the decimal range would make FromParts throw, which in a constexpr initialiser is a
    // compile error.
    static constexpr Decimal COEF_LIMIT = Decimal::FromParts(2, 1, false);
    // 25 · 10^-2, which is 0.25.
    static constexpr Decimal COEF_CLASS = Decimal::FromParts(25, 2, false);

    static constexpr const char* FILE_NAME_OF_BACKUP_GAMEDATA = "backupgamedata";
    static constexpr const char* FILE_NAME_OF_SEND_GAMEDATA = "sendgamedata";
    static constexpr const char* FILE_NAME_OF_RECV_GAMEDATA_1 = "recvgamedata1";
    static constexpr const char* FILE_NAME_OF_RECV_GAMEDATA_2 = "recvgamedata2";

    static constexpr int MAX_LEVEL = 100;
    static constexpr int MAX_RANK = 3;
    static constexpr int64_t NORMAL_GACHA_VAL = 500;
    // The limit is the type's own maximum, so a sum can never compare greater than it and would
    // overflow first. For a gain of zero or more, test "have > MAX_EXP_NUM - gain" before adding;
    // the same holds for MAX_ITEM_NUM.
    static constexpr int64_t MAX_EXP_NUM = std::numeric_limits<int64_t>::max();
    static constexpr int64_t MAX_ITEM_NUM = std::numeric_limits<int64_t>::max();
    // A positive marker, so a test such as "slot >= 0" does not filter it out; compare with this
    // constant before using a slot as an index.
    static constexpr int NO_SLOT = 999;
    // The float nearest to 0.1, not 0.1 itself, so long sums of ticks drift. Decimal::FromFloat
    // turns it into exactly 0.1.
    static constexpr float ONE_TICK_TIME = 0.1f;
    static constexpr int MAX_STAMINA_PT = 1000;
    static constexpr int HEAL_STAMINA_PT = 1;
    static constexpr int ONE_LEVEL_UP_POINT = 3;
    static constexpr int FIXED_HEAL_HP_WHEN_PERCENT_HEAL = 100;
    static constexpr int FIXED_HEAL_MP_WHEN_PERCENT_HEAL = 50;
    static constexpr int REINCARNATION_ABLE_LEVEL = 200;
    static constexpr int REWARD_COIN_OF_NORMAL_DUNGEON = 5;

    // How many equipment items of one kind the player may own: 50, plus 5 per big bag, at most
    // 100. Read afresh at every call; throws engine::GameError while no stock source is set.
    static int MAX_LIST_ITEM_NUM();
    // The item-count cache registers itself here; nullptr unregisters. Not owned.
    static void SetBigBagStock(IBigBagStock* stock);

    // Deployment settings, read from engine::Settings at each call so that a test's own settings
    // apply. The base address ends in "/".
    static std::string SERVER_BASE();
    // Returns a new string by value, as do the functions below. A c_str() pointer or string_view
    // taken from the temporary dangles after the full expression, so store the string first.
    static std::string APP_STORE_URL();
    static std::string ERROR_REPORT_URL();
    static std::string SHARE_TEXT();
    // Key and IV come from two separate calls, and data must be decrypted with the same pair that
    // encrypted it. Changing either setting affects data that is already stored.
    static std::string ENCRYPTION_KEY_OF_DATA_SERIALIZER();
    static std::string ENCRYPTION_IV_OF_DATA_SERIALIZER();

    // SERVER_BASE followed by the path; "{0}" and "{1}" are left for the requester to fill.
    static std::string SERVER_URL_GET_AD_INFO();
    static std::string SERVER_URL_GET_MAINTENANCE_INFO();
    static std::string SERVER_URL_GET_GAME_VERSION();
    static std::string SERVER_URL_GET_USER_TERMS();
    static std::string SERVER_URL_GET_SETTING_MENU();
    static std::string SERVER_URL_POST_NEW_USER();
    static std::string SERVER_URL_UPDATE_USERNAME();
    static std::string SERVER_URL_GET_SPECIAL_FLGS();
    static std::string SERVER_URL_POST_VELTRACE_USER_ID();
    static std::string SERVER_URL_GET_COMPENSATION();
    static std::string SERVER_URL_GET_COMPENSATION_FILE();
    static std::string SERVER_URL_POST_DATA_TAKEOVER_ID();
    static std::string SERVER_URL_POST_GAMEDATA();
    // Position 0 is the uid and position 1 the data version: 42 and 2 end the address in
    // "?uid=42&dataVersion=2".
    static std::string SERVER_URL_GET_GAMEDATA();
};
