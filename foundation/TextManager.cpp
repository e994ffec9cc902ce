/*
 * Holds the text table of one language at a time and looks up display texts by key. Init picks the
 * asset path for a language, reads the whole file and feeds it line by line into a dictionary
 * shared by the whole program; Get then answers from that dictionary, either by key string or by
 * enum value translated through the name array. The loaded language and the dictionary change
 * together, so the language is set only once every line has been accepted. Until an Init succeeds,
 * lookups have no complete table to draw on and missing keys come back as their own text.
 */
#include "foundation/TextManager.h"

#include <map>
#include <optional>

#include "engine/core/Debug.h"
#include "engine/platform/Resources.h"

namespace {

// KeyName indexes this array with the numeric value of a KEY, so the order here must follow the
// enum exactly: an entry inserted or moved on one side only makes the keys after it show another
// key's text. The strings are also what Get searches for, so each must match the first column of
// the text tables character for character, whatever its spelling. Too many entries do not compile,
// but too few leave empty names at the end.
constexpr std::array<std::string_view, TextManager::KEY_COUNT> KEY_NAMES = {
    "APP_NAME",
    "LABEL_MENU_SHARE",
    "LABEL_MENU_PAUSE",
    "LABEL_MENU_EXIT",
    "LABEL_MENU_SETTING",
    "LABEL_MENU_SETTING_LOCAL",
    "LABEL_MENU_EQUIP",
    "LABEL_MENU_RANKUP",
    "LABEL_MENU_LEVELUP",
    "LABEL_MENU_GRADEUP",
    "LABEL_MENU_OPTION",
    "LABEL_MENU_EQUIP_CUSTOMIZE",
    "LABEL_MENU_SKILL_CUSTOMIZE",
    "LABEL_MENU_EQUIP_COMPOSITION",
    "LABEL_MENU_SKILL_CHIP",
    "LABEL_MENU_SKILL_CHIP_CREATE",
    "LABEL_MENU_ITEM_CHIP",
    "LABEL_MENU_MEMBER",
    "LABEL_MENU_MEMBER_EMPLOYMENT",
    "LABEL_MENU_MEMBER_CHANGE",
    "LABEL_MENU_QUEST",
    "LABEL_MENU_SHOP",
    "LABEL_MENU_STAGE",
    "LABEL_MENU_STATUS",
    "LABEL_MENU_TALENT",
    "LABEL_MENU_ITEM",
    "LABEL_MENU_SLOT",
    "LABEL_MENU_ALL_SELL",
    "LABEL_MENU_GO_BACK",
    "LABEL_MENU_BACK",
    "LABEL_APP_FINISH",
    "LABEL_APP_FINISH_MESSAGE",
    "LABEL_FINISH",
    "LABEL_SHOW_DETAIL",
    "LABEL_NOW_PROCESSING",
    "LABEL_WAUT_A_MINITES",
    "LABEL_OPEN_USER_TERMS",
    "LABEL_OPEN_PRIVACY_POLICY",
    "LABEL_AGREE",
    "LABEL_NOT_AGREE",
    "LABEL_OK",
    "LABEL_CANCEL",
    "LABEL_EXECUTE",
    "LABEL_RANDOM",
    "LABEL_INTERRUPT",
    "LABEL_NOT_INTERRUPT",
    "LABEL_NOTING",
    "LABEL_CLOSE",
    "LABEL_RETURN",
    "LABEL_SELECT",
    "LABEL_POWER_UP",
    "LABEL_CREATE",
    "LABEL_CUSTOMIZE",
    "LABEL_EXCHANGE",
    "LABEL_REINCARNATION",
    "DESC_REINCARNATION",
    "LABEL_SUBJUGATION",
    "LABEL_MATERIAL",
    "LABEL_NICKNAME",
    "LABEL_EQUIP",
    "LABEL_SKILL",
    "LABEL_MEMBER",
    "LABEL_OTHER_ITEM",
    "LABEL_SELL_ITEM",
    "LABEL_ALL_SELL_ITEM",
    "LABEL_ALL_SELL_ITEM2",
    "LABEL_WHEN_SELL",
    "LABEL_PRICE",
    "LABEL_LIMIT_OVER",
    "LABEL_SPEC_AFTER_POWERUP",
    "LABEL_NOW_MATERIAL",
    "LABEL_NOW_NICKNAME",
    "LABEL_NOW_CUSTOMIZE",
    "LABEL_NEED_MATERIALS",
    "LABEL_NEED_MATERIALS2",
    "LABEL_HELP",
    "LABEL_ADD_EQUIP",
    "LABEL_ADD_SKILL",
    "LABEL_ADD_MEMBER",
    "LABEL_LOOP_TEN",
    "LABEL_LOOP_HUNDRED",
    "LABEL_SUCCESS_RATE",
    "LABEL_GRADEUP_TITLE_1",
    "LABEL_GRADEUP_TITLE_2",
    "LABEL_GRADEUP_TITLE_3",
    "LABEL_GRADEUP_SELECT_1",
    "LABEL_GRADEUP_SELECT_2",
    "LABEL_GRADEUP_SELECT_3",
    "LABEL_AUTO",
    "LABEL_CHANGE",
    "LABEL_PLEASE_SELECT",
    "LABEL_STATUS",
    "LABEL_NOW_LEVEL",
    "LABEL_EQUIP_LIST",
    "LABEL_HISTORY",
    "LABEL_PLAY_HISTORY",
    "LABEL_PLAY_HISTORY_FORMAT_NORMAL",
    "LABEL_PLAY_HISTORY_FORMAT_EXCLUSION",
    "LABEL_FORMATION",
    "LABEL_UNSET",
    "LABEL_NO_SELECT",
    "LABEL_CHANGE_OPTION",
    "LABEL_CHANGE_ONLY_VALUE",
    "LABEL_CONFIRM_CHANGE_OPTION_ONLY_VALUE",
    "LABEL_CLIENT",
    "LABEL_START",
    "LABEL_PREV",
    "LABEL_NEXT",
    "LABEL_USE",
    "LABEL_CONFIRM",
    "LABEL_SLOT_SET",
    "LABEL_INVENTORY",
    "LABEL_CORRECT_VALUE",
    "DESC_SELL_ITEM_DIALOG",
    "LABEL_SWITCHING",
    "LABEL_CREATE_ITEM_CHIP_NO_CONDITIONS",
    "LABEL_CREATE_ITEM_CHIP_CONDITIONS",
    "LABEL_LEVELUP_TALENT_CONDITIONS",
    "LABEL_INTERRUPT_GAME",
    "LABEL_INTERRUPT_GAME_STAGE",
    "LABEL_INTERRUPT_GAME_QUEST",
    "LABEL_GAMEOVER_STAGE",
    "LABEL_GAMEOVER_QUEST",
    "LABEL_GAMEOVER_STAMINA",
    "LABEL_FIRST_SELECT",
    "LABEL_FIRST_START",
    "LABEL_CHANGE_TERMINAL",
    "LABEL_YES",
    "LABEL_NO",
    "LABEL_ONE_MORE",
    "LABEL_CHECK_USER_ID",
    "DESC_PLEASE_INPUT_VELTRACE_USER_ID",
    "DESC_PLEASE_INPUT_USER_ID",
    "DESC_CONFIRM_RE_INPUT_VELTRACE_USER_ID",
    "LABEL_INPUT_CHARA_NAME",
    "DESC_INPUT_CHARA_NAME",
    "DESC_CONFIRM_CHARA_NAME",
    "LABEL_SETTING_1",
    "LABEL_SETTING_2",
    "LABEL_SETTING_3",
    "LABEL_SETTING_4",
    "LABEL_SETTING_5",
    "LABEL_SETTING_6",
    "LABEL_SETTING_7",
    "LABEL_SETTING_8",
    "LABEL_SETTING_9",
    "LABEL_SETTING_10",
    "LABEL_ONLY_EQUIP",
    "LABEL_ONLY_SKILLCHIP",
    "LABEL_ONLY_MEMBER",
    "LABEL_ALL_SELECT",
    "LABEL_OPTION_FIXED",
    "LABEL_OPTION_1",
    "LABEL_OPTION_2",
    "LABEL_OPTION_3",
    "LABEL_HAVE_NUM",
    "LABEL_USE_MP",
    "LABEL_COOL_TIME",
    "LAVEL_CREATEABLE_CHARACTER_LEVEL",
    "LABEL_NEW_MEMBER",
    "LABEL_SKILL_DATA",
    "LABEL_USER_TERMS",
    "DESC_USER_TERMS",
    "LABEL_HELP_LEVELUP",
    "DESC_HELP_LEVELUP",
    "LABEL_HELP_RANKUP",
    "DESC_HELP_RANKUP",
    "LABEL_HELP_GRADEUP",
    "DESC_HELP_GRADEUP",
    "LABEL_HELP_CHANGE_OPTION",
    "DESC_HELP_CHANGE_OPTION",
    "LABEL_HELP_EQUIP_CUSTOMIZE",
    "DESC_HELP_EQUIP_CUSTOMIZE",
    "LABEL_HELP_SKILL_CUSTOMIZE",
    "DESC_HELP_SKILL_CUSTOMIZE",
    "LABEL_HELP_CREATE_SKILL_CHIP",
    "DESC_HELP_CREATE_SKILL_CHIP",
    "LABEL_HELP_CREATE_ITEM_CHIP",
    "DESC_HELP_CREATE_ITEM_CHIP",
    "LABEL_HELP_MEMBER_FORMATION",
    "DESC_HELP_MEMBER_FORMATION",
    "MESSAGE_ALL_SELL_DIALOG",
    "LABEL_TITLE_TALENT",
    "LABEL_HELP_TALENT",
    "DESC_HELP_TALENT",
    "LABEL_HELP_SLOT_SET",
    "DESC_HELP_SLOT_SET",
    "LABEL_HELP_SELECT_STAGE",
    "DESC_HELP_SELECT_STAGE",
    "LABEL_HELP_SELECT_QUEST",
    "DESC_HELP_SELECT_QUEST",
    "LABEL_OUTER_LIMIT_DATE_QUEST",
    "DESC_OUTER_LIMIT_DATE_QUEST",
    "LABEL_MESSAGE_FROM_DEVELOPER",
    "DESC_MESSAGE_PLEASE_REVIEW_FIVESTAR",
    "LABEL_CONNECTING",
    "DESC_PLEASE_WAIT",
    "LABEL_VOLUME_CONTROL",
    "LABEL_ERROR",
    "DESC_NETWORK_ERROR",
    "DESC_DATABASE_ERROR",
    "LABEL_RETRY",
    "LABEL_NOW_RESTART",
    "DESC_INPUT_ID_ERROR",
    "DESC_GET_SPECIAL_FLGS_ERROR_1",
    "DESC_GET_SPECIAL_FLGS_ERROR_2",
    "LABEL_GET_SPECIAL_ITEMS",
    "DESC_GET_SPECIAL_ITEMS",
    "LABEL_USER_INFO",
    "DESC_USER_INFO",
    "LABEL_DATA_TAKEOVER",
    "DESC_DATA_TAKEOVER_CONFIRM_1",
    "DESC_DATA_TAKEOVER_CONFIRM_2",
    "DESC_ALREADY_DATA_TAKEOVER",
    "DESC_ERROR_DATA_TAKEOVER",
    "DESC_FINISH_DATA_TAKEOVER",
    "LABEL_HEAL_STAMINA",
    "DESC_HEAL_STAMINA",
    "DESC_HEAL_STAMINA_FINISH",
    "LABEL_DOUBLE_GET",
    "DESC_DOUBLE_GET",
    "DESC_DOUBLE_GET_FINISH",
    "LABEL_ONE_MORE_DOUBLE_GET",
    "DESC_ONE_MORE_DOUBLE_GET",
    "LABEL_ONE_MORE_SOZAI_DUNGEON",
    "DESC_ONE_MORE_SOZAI_DUNGEON",
    "LABEL_SHOW_AD",
    "DESC_SHOW_AD_ERROR",
    "LABEL_NORMAL_SHOP",
    "LABEL_HELP_NORMAL_SHOP",
    "DESC_HELP_NORMAL_SHOP",
    "LABEL_SELECT_STAGE",
    "LABEL_SELECT_QUEST",
    "LABEL_GET_SPECIAL_QUEST_1",
    "DESC_GET_SPECIAL_QUEST_1",
    "LABEL_GET_SPECIAL_QUEST_2",
    "DESC_GET_SPECIAL_QUEST_2",
    "LABEL_HELP_SPECIAL_QUEST_2",
    "DESC_HELP_SPECIAL_QUEST_2",
    "LABEL_QUEST_CLEAR",
    "DESC_QUEST_CLEAR",
    "DESC_PLEASE_BACK_MENU",
    "DESC_SHOW_AFTER_TUTORIAL",
    "DESC_OPEN_STORE_PAGE",
    "LABEL_TUTORIAL_FINISH_1",
    "LABEL_TUTORIAL_FINISH_2",
    "LABEL_TUTORIAL_FINISH_3",
    "LABEL_TUTORIAL_FINISH_4",
    "LABEL_TUTORIAL_FINISH_5",
    "DESC_TUTORIAL_FINISH_1",
    "DESC_TUTORIAL_FINISH_2",
    "DESC_TUTORIAL_FINISH_3",
    "DESC_TUTORIAL_FINISH_4",
    "DESC_TUTORIAL_FINISH_5",
    "LABEL_TIPS_1",
    "LABEL_TIPS_2",
    "LABEL_TIPS_3",
    "LABEL_TIPS_4",
    "LABEL_TIPS_5",
    "LABEL_TIPS_6",
    "LABEL_TIPS_7",
    "LABEL_TIPS_8",
    "LABEL_TIPS_9",
    "LABEL_TIPS_10",
    "LABEL_TIPS_11",
    "LABEL_TIPS_12",
    "LABEL_TIPS_13",
    "LABEL_TIPS_14",
    "LABEL_TIPS_15",
    "LANGUAGE_ENGLISH",
    "LANGUAGE_KOREAN",
    "LANGUAGE_JAPANESE",
    "LANGUAGE_CHINESE",
};

// The language whose table is completely loaded. NONE stands for no finished load: before the
// first Init, after a failed one and after Reset.
TextManager::LANGUAGE sLang = TextManager::LANGUAGE::NONE;
// Maps a key to its text with the escapes already resolved. The transparent comparator std::less<>
// lets Get search with a string_view without building a std::string first.
std::map<std::string, std::string, std::less<>> sDictionary;

// Turns the two characters backslash and n into one line feed, because a real line feed would end
// the entry in the table file. Other backslashes, including one at the very end, are copied as
// they are. There is no escape for the backslash itself: two backslashes followed by n give one
// backslash and a line feed.
std::string Unescape(std::string_view text) {
    std::string out;
    // The result is never longer than the input, so this one allocation is enough.
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out += '\n';
            // Skips the n, which the line feed has already replaced.
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

// Adds one table line in the form key, tab, text. The path and the line number serve only the
// error messages. Since a tab is required, a blank line in the middle of a table fails the load as
// well.
void AddLine(std::string_view path, int lineNo, std::string_view line) {
    size_t tab = line.find('\t');
    if (tab == std::string_view::npos) {
        throw TextTableError("TextManager Init failed: " + std::string(path) + " line " +
                             std::to_string(lineNo) + " has no tab");
    }
    std::string key(line.substr(0, tab));
    std::string_view rest = line.substr(tab + 1);
    // The text ends at a second tab if there is one, and whatever follows is ignored: "LABEL_OK",
    // tab, "OK", tab, "note" stores "OK". Without a second tab, find returns npos and substr takes
    // the rest of the line.
    std::string_view text = rest.substr(0, rest.find('\t'));
    // emplace does not overwrite, so a repeated key is noticed here instead of silently replacing
    // the earlier text. Only the text is unescaped; the key is stored as written.
    if (!sDictionary.emplace(key, Unescape(text)).second) {
        throw TextTableError("TextManager Init failed: " + std::string(path) + " line " +
                             std::to_string(lineNo) + " repeats key " + key);
    }
}

} // namespace

void TextManager::Init(LANGUAGE lang) {
    // Asking again for the loaded language costs nothing and does not read the file again.
    if (lang == sLang) return;
    std::string_view path = AssetPath(lang);
    // A language without a table is refused before anything is cleared, so the table loaded so far
    // stays usable.
    if (path.empty()) throw TextTableError("TextManager Init failed.");
    // The old table is gone from here on; until this load completes no language counts as loaded.
    sLang = LANGUAGE::NONE;
    sDictionary.clear();
    std::optional<std::string> content = engine::Resources::LoadText(path);
    // From here on a throw leaves sLang at NONE, so a later Init with the same language tries the
    // load again instead of returning early.
    if (!content) throw TextTableError("TextManager Init failed: no text table " + std::string(path));
    // A view into content that shrinks from the front. content must outlive the loop; AddLine
    // stores copies, so the dictionary does not depend on it afterwards.
    std::string_view rest = *content;
    int lineNo = 0;
    while (!rest.empty()) {
        size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        // A last line without a line feed is still read, and a line feed at the end of the file
        // does not produce an extra empty line, which AddLine would reject.
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        // Tables saved with CR LF line ends would otherwise carry the CR into their texts.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        AddLine(path, ++lineNo, line);
    }
    sLang = lang;
}

std::string TextManager::Get(KEY key) { return Get(KeyName(key)); }

// A missing key is logged and returned as its own text, so callers get something to display rather
// than an error. The result is a copy and stays valid after the table is replaced.
std::string TextManager::Get(std::string_view key) {
    auto it = sDictionary.find(key);
    if (it == sDictionary.end()) {
        engine::Debug::Log("The given key was not present in the dictionary.");
        return std::string(key);
    }
    return it->second;
}

std::string_view TextManager::KeyName(KEY key) {
    // A negative value turns into a huge index in this unsigned conversion, so the single upper
    // bound check covers both ends.
    auto index = static_cast<size_t>(key);
    if (index >= KEY_NAMES.size()) return {};
    return KEY_NAMES[index];
}

const std::array<std::string_view, TextManager::KEY_COUNT>& TextManager::KeyNames() { return KEY_NAMES; }

// Leaves out a default case so that compilers which check enum switches can point out a language
// added without a path. NONE and values outside the enum give an empty path, which Init treats as
// an error.
std::string_view TextManager::AssetPath(LANGUAGE lang) {
    switch (lang) {
    case LANGUAGE::ENGLISH:
        return "Texts/english";
    case LANGUAGE::KOREAN:
        return "Texts/korean";
    case LANGUAGE::JAPANESE:
        return "Texts/japanese";
    case LANGUAGE::CHINESE:
        return "Texts/chinese";
    case LANGUAGE::NONE:
        break;
    }
    return {};
}

TextManager::LANGUAGE TextManager::GetLanguage() { return sLang; }

// Both must go together: with sLang left set, the next Init for the same language would return
// early and leave the dictionary empty.
void TextManager::Reset() {
    sLang = LANGUAGE::NONE;
    sDictionary.clear();
}
