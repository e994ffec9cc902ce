/*
 * Fills endpoint addresses and checks, builds and masks user ids. IsIdAt holds the one definition
 * of the hyphenated form, which both IsUserIdForm and MaskIds use.
 */
#include "app/server/ServerApi.h"

#include "engine/platform/HttpClient.h"
#include "foundation/Define.h"

namespace ServerApi {

namespace {

// Explicit ranges keep the test independent of the locale and valid for negative char values.
bool IsAsciiAlnum(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    // The search resumes behind the inserted text, so a replacement containing the pattern cannot
    // loop forever.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

constexpr std::size_t ID_LENGTH = 13;

bool IsIdAt(std::string_view text, std::size_t at) {
    if (at + ID_LENGTH > text.size()) return false;
    for (std::size_t k = 0; k < ID_LENGTH; ++k) {
        char c = text[at + k];
        // Hyphens sit at offsets 4 and 9: 4 + 1 + 4 + 1 + 3 = 13.
        if ((k == 4 || k == 9) ? c != '-' : !IsAsciiAlnum(c)) return false;
    }
    return true;
}

} // namespace

std::string Url(std::string url, std::string_view userId) {
    ReplaceAll(url, "{0}", engine::HttpClient::PercentEncode(userId));
    ReplaceAll(url, "{1}", std::to_string(Define::DataVersion));
    return url;
}

bool IsUserIdForm(std::string_view text) { return text.size() == ID_LENGTH && IsIdAt(text, 0); }

bool IsTypedUserId(std::string_view text) {
    if (text.size() != 11) return false;
    for (char c : text) {
        if (!IsAsciiAlnum(c)) return false;
    }
    return true;
}

std::string InsertHyphens(std::string_view typed) {
    if (!IsTypedUserId(typed)) return std::string(typed);
    std::string id(typed);
    // Position 8 goes first; inserting at 4 first would shift it to 9.
    id.insert(8, Define::HYPHEN);
    id.insert(4, Define::HYPHEN);
    return id;
}

std::string MaskIds(std::string_view text) {
    std::string out;
    std::size_t i = 0;
    while (i < text.size()) {
        // An id inside a longer alphanumeric run is left alone: "uid=AB12-CD34-EF5" becomes
        // "uid=AB12…", but "xAB12-CD34-EF5" stays.
        bool bounded = (i == 0 || !IsAsciiAlnum(text[i - 1])) &&
                       (i + ID_LENGTH >= text.size() || !IsAsciiAlnum(text[i + ID_LENGTH]));
        if (bounded && IsIdAt(text, i)) {
            out.append(text.substr(i, 4));
            out.append("…");
            i += ID_LENGTH;
        } else {
            out.push_back(text[i++]);
        }
    }
    return out;
}

} // namespace ServerApi
