/*
 * Loads the game data, checks it against the language table's keys and builds the output assets
 * only when no fault is found. The exit code is 2 for wrong arguments, 1 for faults or an
 * exception, and 0 for success.
 */
#include "tools/gamedata/GameDataBuilder.h"
#include "tools/gamedata/GameDataChecker.h"
#include "tools/gamedata/GameDataSource.h"

#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

namespace {

// A file that cannot be opened gives an empty string instead of an error, so the check still runs,
// with an empty table.
std::string ReadIfAny(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    if (in) {
        text << in.rdbuf();
    }
    return text.str();
}

} // namespace

// gamedata_tool <source folder> <language table> <output assets folder>
int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: gamedata_tool <source folder> <language table> <output assets folder>\n";
        return 2;
    }
    try {
        GameDataSource source = GameDataSource::LoadDirectory(argv[1]);
        std::vector<GameDataFault> faults =
            GameDataChecker::Check(source, GameDataChecker::KeysOfLanguageTable(ReadIfAny(argv[2])));
        // Prints all the faults before stopping, so one run shows everything to correct.
        for (const GameDataFault& fault : faults) {
            std::cerr << "gamedata: [" << fault.rule << "] " << fault.message << "\n";
        }
        if (!faults.empty()) {
            std::cerr << "gamedata: " << faults.size() << " faults; nothing was built\n";
            return 1;
        }
        GameDataBuilder::BuildAll(source, argv[2], argv[3]);
    } catch (const std::exception& e) {
        std::cerr << "gamedata: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
