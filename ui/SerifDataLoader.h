#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameError.h"
#include "ui/SerifData.h"

// A talk script that is missing or has a malformed line: a defect of the shipped content.
class TalkScriptError : public engine::GameError {
public:
    using engine::GameError::GameError;
};

// Reads the talk scripts "Texts/Tutorial/<name>": UTF-8, one line per SerifData, the fields side,
// face and text separated by tabs (anything after a third tab is ignored); "\n" written in the
// text becomes a line break.
class SerifDataLoader {
public:
    static constexpr const char* FOLDER = "Texts/Tutorial/";

    // Throws TalkScriptError naming the script (and the line) when it does not ship or a line
    // lacks a field or an integer.
    static std::vector<SerifData> Load(std::string_view name);
    // The same rules over a script's text, for the checks of the shipped content.
    static std::vector<SerifData> Parse(std::string_view name, std::string_view text);
};
