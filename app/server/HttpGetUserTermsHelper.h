#pragma once

#include "app/server/ServerRecords.h"
#include "foundation/HttpGetJsonDataHelper.h"

namespace engine {
class Component;
}

// The terms-of-use and privacy pages: at most three attempts, then OnErrorGetJsonData.
class HttpGetUserTermsHelper : public HttpGetJsonDataHelper<UserTerms> {
public:
    using HttpGetJsonDataHelper<UserTerms>::HttpGetJsonDataHelper;

    static void Request(engine::Component* host,
                        ListenerHandle<HttpGetJsonDataHelperListener<UserTerms>> listener);
};
