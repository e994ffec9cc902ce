/*
 * Packs preferences and one database file into a save file, uploads its bytes and reports success
 * or failure to a listener. Both public requests differ only in save key and database path and
 * meet in Request, which calls BuildPayload before any network work. A payload failure is reported
 * through ReportLater, a server reply through OnFinishPushData.
 */
#include "app/server/HttpPostGameDataHelper.h"

#include "app/server/ServerApi.h"
#include "data/MyDatabase.h"
#include "data/save/DataSerializer.h"
#include "data/save/UserData.h"
#include "engine/core/Component.h"
#include "engine/core/GameError.h"
#include "engine/platform/Files.h"
#include "foundation/Define.h"
#include "foundation/Log.h"

namespace {

// A failure found before anything is sent is still reported in a later frame, like a reply.
engine::Task ReportLater(ListenerHandle<HttpPostGameDataListener> listener) {
    co_await engine::NextFrame();
    if (auto* l = listener.Get()) l->OnPostGameDataError();
}

} // namespace

void HttpPostGameDataHelper::RequestSendData(engine::Component* host, const std::string& uid,
                                             ListenerHandle<HttpPostGameDataListener> listener) {
    Request(host, uid, Define::FILE_NAME_OF_SEND_GAMEDATA, MyDatabase::GetDbFilePath(), std::move(listener));
}

void HttpPostGameDataHelper::RequestBackupData(engine::Component* host, const std::string& uid,
                                               ListenerHandle<HttpPostGameDataListener> listener) {
    Request(host, uid, Define::FILE_NAME_OF_BACKUP_GAMEDATA, MyDatabase::GetBackupDbFilePath(),
            std::move(listener));
}

std::optional<std::vector<uint8_t>> HttpPostGameDataHelper::BuildPayload(
    const std::string& saveKey, const std::filesystem::path& dbFile) {
    try {
        // Encryption and compression are switched on before SetData, so that they are in force
        // when the save file is written.
        DataSerializer::EnableEncryption(Define::ENCRYPTION_KEY_OF_DATA_SERIALIZER(),
                                         Define::ENCRYPTION_IV_OF_DATA_SERIALIZER());
        DataSerializer::EnableCompression(true);
        UserData::DataBox box = UserData::DataBox::GetBox();
        std::optional<std::vector<uint8_t>> db = engine::Files::ReadAllBytes(dbFile);
        // An empty database file counts as unreadable; otherwise an upload without any player data
        // could pass as a good save.
        if (!db || db->empty()) {
            Log::E("HttpPostGameDataHelper: the database " + dbFile.filename().string() + " cannot be read");
            return std::nullopt;
        }
        box.mDbData = std::move(*db);
        DataSerializer::SetData(saveKey, std::move(box), true);
        // The file is what is sent; a cached copy of a whole database would only hold memory.
        DataSerializer::RemoveData(saveKey, false);
        // This reads back the file SetData wrote, so it has to stay on disk after RemoveData; a
        // failed read gives an empty optional, which Request treats as a failure.
        return engine::Files::ReadAllBytes(DataSerializer::GetFilePath(saveKey));
    } catch (const engine::GameError& error) {
        Log::E(std::string("HttpPostGameDataHelper: ") + error.what());
        return std::nullopt;
    }
}

void HttpPostGameDataHelper::Request(engine::Component* host, const std::string& uid,
                                     const std::string& saveKey, const std::filesystem::path& dbFile,
                                     ListenerHandle<HttpPostGameDataListener> listener) {
    // A null host ends the request silently, since there is also nothing to run ReportLater on.
    if (host == nullptr) return;
    std::optional<std::vector<uint8_t>> payload = BuildPayload(saveKey, dbFile);
    if (!payload) {
        host->StartTask(ReportLater(std::move(listener)));
        return;
    }
    HttpForm form;
    form.AddField("uid", uid);
    form.AddFile(FILE_FIELD, std::move(*payload), saveKey, FILE_CONTENT_TYPE);
    HttpManager::PushData(host, Define::SERVER_URL_POST_GAMEDATA(), std::move(form),
                          std::make_shared<HttpPostGameDataHelper>(std::move(listener)));
}

HttpPostGameDataHelper::HttpPostGameDataHelper(ListenerHandle<HttpPostGameDataListener> listener)
    : mListener(std::move(listener)) {}

void HttpPostGameDataHelper::OnFinishPushData(bool isError, const std::string& data) {
    Log::I("HttpPostGameDataHelper#OnFinishPushData data=" + ServerApi::MaskIds(data));
    auto* listener = mListener.Get();
    if (listener == nullptr) return;
    // The reply has to be non-empty and free of "error" anywhere in it; other text counts as
    // success.
    if (!isError && !data.empty() && data.find("error") == std::string::npos) {
        listener->OnPostGameData();
    } else {
        listener->OnPostGameDataError();
    }
}
