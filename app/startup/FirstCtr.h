#pragma once

#include <string>

#include "app/server/HttpPostGameDataHelper.h"
#include "data/start/MyDatabaseListener.h"
#include "foundation/BaseBehaviour.h"
#include "foundation/HttpGetJsonDataHelper.h"
#include "foundation/MaintenanceInfo.h"

namespace engine {
class GameObject;
class Text;
} // namespace engine

// The scene the app opens on. Prepares what every later scene relies on (texts, the first sounds,
// the stored sound settings), asks the server whether the game is in maintenance, and starts the
// database. Before a newer shipped database takes the player's rows, a registered player's backup
// must be on the server; the merge waits for that upload, retried for as long as the player asks.
// Scene references: mViewParent (parent of the dialogs), mPercentText (merge progress label).
class FirstCtr : public BaseBehaviour,
                 public HttpGetJsonDataHelperListener<MaintenanceInfo>,
                 public MyDatabaseListener,
                 public HttpPostGameDataListener {
public:
    void Bind(engine::Binder& binder) override;
    void Start() override;

    void OnFinishGetJsonData(const MaintenanceInfo& data) override;
    void OnErrorGetJsonData() override;

    void OnDatabaseMargeStart(int max) override;
    bool IsMargeStartable() override { return mIsMargeStartable; }
    void OnDatabaseMargeProgress(int now, int max) override;
    void OnDatabaseInit(int oldDbVersion, int newDbVersion) override;
    void OnDatabaseStartFailed(const std::string& message) override;

    void OnPostGameData() override;
    void OnPostGameDataError() override;

private:
    void RequestBackupData();

    engine::GameObject* mViewParent = nullptr;
    engine::Text* mPercentText = nullptr;
    bool mIsMargeStartable = false;
};
