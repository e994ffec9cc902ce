#pragma once

#include "foundation/HttpGetJsonDataHelper.h"
#include "foundation/MaintenanceInfo.h"

namespace engine {
class Component;
}

// The maintenance notice request: at most three attempts, then OnErrorGetJsonData.
class HttpGetMaintenanceInfoHelper : public HttpGetJsonDataHelper<MaintenanceInfo> {
public:
    using HttpGetJsonDataHelper<MaintenanceInfo>::HttpGetJsonDataHelper;

    static void Request(engine::Component* component,
                        ListenerHandle<HttpGetJsonDataHelperListener<MaintenanceInfo>> listener);
};
