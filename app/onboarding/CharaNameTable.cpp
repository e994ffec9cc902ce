#include "app/onboarding/CharaNameTable.h"

#include <optional>

#include "engine/platform/Resources.h"

const std::vector<std::string>& CharaNameTable::NAME_TABLE_FEMALE_JAPANESE() {
    static const std::vector<std::string> names = Load(ASSET_PATH);
    return names;
}

std::vector<std::string> CharaNameTable::Load(std::string_view assetPath) {
    const std::string where(assetPath);
    std::optional<std::string> content = engine::Resources::LoadText(assetPath);
    if (!content) throw CharaNameTableError("no name table " + where);
    std::vector<std::string> names;
    names.reserve(SIZE);
    std::string_view rest = *content;
    int lineNo = 0;
    while (!rest.empty()) {
        size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        size_t tab = line.find('\t');
        // A name without its spelling is a sign of a hand edit gone wrong, not a shorter line format.
        if (tab == 0 || tab == std::string_view::npos) {
            throw CharaNameTableError(where + " line " + std::to_string(lineNo) +
                                      " is not a name and its spelling");
        }
        names.emplace_back(line.substr(0, tab));
    }
    // The dialog draws an index below SIZE, so a shorter table would read past its end.
    if (names.size() != static_cast<size_t>(SIZE)) {
        throw CharaNameTableError(where + " holds " + std::to_string(names.size()) + " names instead of " +
                                  std::to_string(SIZE));
    }
    return names;
}
