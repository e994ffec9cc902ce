#pragma once

#include "data/save/UserData.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>

// Installs save data received from the server without ever leaving it half-installed. A download
// is first decoded and checked whole (decryption, the inflate limit, the strict box reader, a real
// SQLite file of this game) and staged; nothing the game reads changes until Commit. Commit marks
// the install as pending, replaces the working database and then the preferences (each atomically)
// and clears the mark; a start that finds the mark completes the install from the staged file, so
// after any stop the player has either the old data or the new, whole. Main thread only.
class SaveDataInstaller {
public:
    // A smaller download is never save data.
    static constexpr std::size_t MIN_DOWNLOAD_SIZE = 250;
    static constexpr const char* PENDING_FILE_NAME = "recvgamedata.pending";
    static constexpr const char* CHECK_FILE_NAME = "recvgamedata.check";

    // The box held in a downloaded save file when everything in it is sound, else nothing. Uses
    // the deployment key; leaves no file behind.
    static std::optional<UserData::DataBox> Decode(std::span<const uint8_t> download);

    // Decodes and checks the download; when sound, writes the receive files ("recvgamedata1" as
    // downloaded, "recvgamedata2" the raw database) and keeps the box for Commit. False, with
    // nothing written, when it is not.
    static bool Stage(std::span<const uint8_t> download);
    static bool HasStaged();
    // Installs the staged box; throws engine::IoError (the pending mark then finishes it later).
    static void Commit();
    // Forgets the staged box and removes the receive files.
    static void Discard();

    // For the start, before the database is opened: completes an install cut short by a stop.
    // True when one was completed.
    static bool ResumePendingInstall();

    static std::filesystem::path PendingFilePath();
};
