/*
 * Creates a shared helper and starts its request on the component; a null component gets neither a
 * request nor a report.
 */
#include "foundation/HttpGetMaintenanceInfoHelper.h"

#include <memory>

#include "foundation/Define.h"

void HttpGetMaintenanceInfoHelper::Request(
    engine::Component* component, ListenerHandle<HttpGetJsonDataHelperListener<MaintenanceInfo>> listener) {
    if (component == nullptr) return;
    auto helper = std::make_shared<HttpGetMaintenanceInfoHelper>(std::move(listener));
    // The qualified name is needed because the static Request hides the base member.
    helper->HttpGetJsonDataHelper<MaintenanceInfo>::Request(component,
                                                            Define::SERVER_URL_GET_MAINTENANCE_INFO());
}
