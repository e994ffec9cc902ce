#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameError.h"

// The shipped name table is missing or damaged.
class CharaNameTableError : public engine::GameError {
public:
    explicit CharaNameTableError(const std::string& what) : engine::GameError(what) {}
};

// The names the name dialog's "random" button draws from: female given names in katakana, fixed
// for the whole run. The table is a text asset with one name per line, a tab and its Latin spelling
// (kept for review and ordering; the game reads only the name).
class CharaNameTable {
public:
    static constexpr int SIZE = 752;
    static constexpr std::string_view ASSET_PATH = "Texts/NameTableFemale";

    // The shipped table, read on first use and kept.
    static const std::vector<std::string>& NAME_TABLE_FEMALE_JAPANESE();

    // Reads a table asset; throws CharaNameTableError unless it holds exactly SIZE names.
    static std::vector<std::string> Load(std::string_view assetPath);
};
