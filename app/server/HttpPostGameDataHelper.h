#pragma once

#include "foundation/HttpManager.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class HttpPostGameDataListener {
public:
    virtual ~HttpPostGameDataListener() = default;
    virtual void OnPostGameData() = 0;
    virtual void OnPostGameDataError() = 0;
};

// Uploads the player's save data: the save box (preferences and one database file) written by the
// serializer under a save key, posted with uid as the file part "file" named by the key.
class HttpPostGameDataHelper : public HttpPushEventListener {
public:
    static constexpr const char* FILE_FIELD = "file";
    static constexpr const char* FILE_CONTENT_TYPE = "application/zip";

    // The working database under "sendgamedata" (a takeover).
    static void RequestSendData(engine::Component* host, const std::string& uid,
                                ListenerHandle<HttpPostGameDataListener> listener);
    // The pre-update backup database under "backupgamedata".
    static void RequestBackupData(engine::Component* host, const std::string& uid,
                                  ListenerHandle<HttpPostGameDataListener> listener);

    // Writes the save file of `saveKey` from the current preferences and `dbFile` and returns its
    // bytes as they lie on disk; nothing when the database cannot be read or the file written.
    static std::optional<std::vector<uint8_t>> BuildPayload(const std::string& saveKey,
                                                            const std::filesystem::path& dbFile);

    explicit HttpPostGameDataHelper(ListenerHandle<HttpPostGameDataListener> listener);
    void OnFinishPushData(bool isError, const std::string& data) override;

private:
    static void Request(engine::Component* host, const std::string& uid, const std::string& saveKey,
                        const std::filesystem::path& dbFile,
                        ListenerHandle<HttpPostGameDataListener> listener);

    ListenerHandle<HttpPostGameDataListener> mListener;
};
