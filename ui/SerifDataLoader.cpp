/*
 * Turns a talk script into SerifData entries in file order. Load fetches the text by name and
 * hands it to Parse, which cuts it into lines and fields and stops at the first bad line with an
 * error, so no partial script is returned.
 */
#include "ui/SerifDataLoader.h"

#include <charconv>
#include <optional>
#include <string>

#include "engine/platform/Resources.h"

namespace {

// The whole field must be a number. "12a" fails because parsing stops before the end, a value too
// large for int fails through ec, and leading spaces or a plus sign are refused; a minus sign is
// accepted.
std::optional<int> ParseInt(std::string_view field) {
    int value = 0;
    const char* end = field.data() + field.size();
    auto [ptr, ec] = std::from_chars(field.data(), end, value);
    if (field.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

std::string Unescape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Only a backslash followed by n is replaced. Other backslashes, including one at the very
        // end, are kept as they are.
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out.push_back('\n');
            ++i;
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

} // namespace

std::vector<SerifData> SerifDataLoader::Load(std::string_view name) {
    const std::string path = std::string(FOLDER) + std::string(name);
    std::optional<std::string> text = engine::Resources::LoadText(path);
    if (!text) throw TalkScriptError("talk script " + path + " does not ship");
    return Parse(name, *text);
}

std::vector<SerifData> SerifDataLoader::Parse(std::string_view name, std::string_view text) {
    std::vector<SerifData> lines;
    std::size_t start = 0;
    int number = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        // The last line may lack a line break. If it has one, start then equals the size and no
        // extra empty line is read.
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        // Drops the carriage return of Windows line endings, which would otherwise end up in the
        // text.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        start = end + 1;
        ++number;
        auto fail = [&](const std::string& what) {
            return TalkScriptError("talk script " + std::string(name) + " line " + std::to_string(number) +
                                   ": " + what);
        };
        const std::size_t tab1 = line.find('\t');
        const std::size_t tab2 = tab1 == std::string_view::npos ? tab1 : line.find('\t', tab1 + 1);
        // An empty line between others has no tabs and fails here too.
        if (tab2 == std::string_view::npos) throw fail("needs side, face and text separated by tabs");
        const std::size_t tab3 = line.find('\t', tab2 + 1);
        const std::optional<int> side = ParseInt(line.substr(0, tab1));
        // In "0", tab, "3", tab, "Hi" the tabs are at 1 and 3, so the face is the one character
        // from position 2.
        const std::optional<int> face = ParseInt(line.substr(tab1 + 1, tab2 - tab1 - 1));
        if (!side || !face) throw fail("side and face must be integers");
        const std::string_view body =
            tab3 == std::string_view::npos ? line.substr(tab2 + 1) : line.substr(tab2 + 1, tab3 - tab2 - 1);
        lines.push_back(SerifData{*side, static_cast<FaceExpression>(*face), Unescape(body)});
    }
    return lines;
}
