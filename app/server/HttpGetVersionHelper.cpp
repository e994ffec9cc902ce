/*
 * Starts the version request on a host component; a null host means no request and no callback.
 */
#include "app/server/HttpGetVersionHelper.h"

#include "foundation/Define.h"

#include <memory>

void HttpGetVersionHelper::Request(engine::Component* host,
                                   ListenerHandle<HttpGetJsonDataHelperListener<GameVersion>> listener) {
    if (host == nullptr) return;
    auto helper = std::make_shared<HttpGetVersionHelper>(std::move(listener));
    // This class's static Request hides the inherited one, hence the qualified call.
    helper->HttpGetJsonDataHelper<GameVersion>::Request(host, Define::SERVER_URL_GET_GAME_VERSION());
}
