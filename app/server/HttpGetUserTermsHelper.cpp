/*
 * Supplies the address of the user terms and leaves the request to the base template.
 */
#include "app/server/HttpGetUserTermsHelper.h"

#include "foundation/Define.h"

#include <memory>

void HttpGetUserTermsHelper::Request(engine::Component* host,
                                     ListenerHandle<HttpGetJsonDataHelperListener<UserTerms>> listener) {
    if (host == nullptr) return;
    auto helper = std::make_shared<HttpGetUserTermsHelper>(std::move(listener));
    // The base class is named because the static Request here hides its own.
    helper->HttpGetJsonDataHelper<UserTerms>::Request(host, Define::SERVER_URL_GET_USER_TERMS());
}
