#pragma once

#include "app/server/ServerRecords.h"
#include "foundation/HttpGetJsonDataHelper.h"

namespace engine {
class Component;
}

// The version record of the server's resources: at most three attempts, then OnErrorGetJsonData.
class HttpGetVersionHelper : public HttpGetJsonDataHelper<GameVersion> {
public:
    using HttpGetJsonDataHelper<GameVersion>::HttpGetJsonDataHelper;

    static void Request(engine::Component* host,
                        ListenerHandle<HttpGetJsonDataHelperListener<GameVersion>> listener);
};
