/*
 * Supplies the parts of Define that need run-time data: the equipment cap and the texts taken from
 * the settings. The cap asks a registered stock source for its bag count, so a source must be set
 * before the first call. Request addresses go through one helper that joins the configured base to
 * a fixed path. Apart from the source pointer, no state is kept here.
 */
#include "foundation/Define.h"

#include <algorithm>

#include "engine/platform/Settings.h"
#include "foundation/IBigBagStock.h"

namespace {

// Null until a source registers. The pointer is only borrowed, so the source must be unregistered
// before it is destroyed, or the next cap query would use a dead object.
IBigBagStock* sBigBagStock = nullptr;

// Joins without adding a separator, so the paths below have no leading slash and rely on the one
// that ends the base.
std::string ServerPath(const char* path) { return Define::SERVER_BASE() + path; }

} // namespace

int Define::MAX_LIST_ITEM_NUM() {
    if (sBigBagStock == nullptr)
        throw engine::GameError("Define::MAX_LIST_ITEM_NUM: no big-bag stock source");
    // From ten bags on the cap holds, so larger counts never reach the multiplication.
    int64_t bags = std::clamp<int64_t>(sBigBagStock->GetBigBagNum(), 0, 10);
    // Three bags give 50 + 15 = 65 and ten or more give 100; a negative count was clamped to 0 and
    // gives 50. The narrowing cast therefore loses nothing.
    return static_cast<int>(std::min<int64_t>(100, 50 + 5 * bags));
}

void Define::SetBigBagStock(IBigBagStock* stock) { sBigBagStock = stock; }

std::string Define::SERVER_BASE() { return engine::Settings::ServerBaseUrl(); }
std::string Define::APP_STORE_URL() { return engine::Settings::StorePageUrl(); }
std::string Define::ERROR_REPORT_URL() { return engine::Settings::ContactPageUrl(); }
std::string Define::SHARE_TEXT() { return " iOS/Android " + APP_STORE_URL(); }
std::string Define::ENCRYPTION_KEY_OF_DATA_SERIALIZER() { return engine::Settings::SaveDataKey(); }
std::string Define::ENCRYPTION_IV_OF_DATA_SERIALIZER() { return engine::Settings::SaveDataIv(); }

std::string Define::SERVER_URL_GET_AD_INFO() { return ServerPath("selfad/getadinfo_android.json"); }
std::string Define::SERVER_URL_GET_MAINTENANCE_INFO() {
    return ServerPath("resources/maintenanceinfo_android.php");
}
std::string Define::SERVER_URL_GET_GAME_VERSION() { return ServerPath("resources/version_android.json"); }
std::string Define::SERVER_URL_GET_USER_TERMS() { return ServerPath("resources/userterms_android.json"); }
std::string Define::SERVER_URL_GET_SETTING_MENU() { return ServerPath("resources/settingmenu_android.json"); }
std::string Define::SERVER_URL_POST_NEW_USER() { return ServerPath("userdata/postnewuser.php"); }
std::string Define::SERVER_URL_UPDATE_USERNAME() { return ServerPath("userdata/updateusername.php"); }
// Here the placeholder is a path segment, not a query value.
std::string Define::SERVER_URL_GET_SPECIAL_FLGS() { return ServerPath("userdata/data/{0}/specialFlgs"); }
std::string Define::SERVER_URL_POST_VELTRACE_USER_ID() {
    return ServerPath("userdata/postveltraceuserid.php");
}
std::string Define::SERVER_URL_GET_COMPENSATION() {
    return ServerPath("userdata/getcompensation.php?uid={0}");
}
std::string Define::SERVER_URL_GET_COMPENSATION_FILE() {
    return ServerPath("userdata/data/{0}/compensationdata");
}
std::string Define::SERVER_URL_POST_DATA_TAKEOVER_ID() {
    return ServerPath("userdata/postdatatakeoverid.php");
}
std::string Define::SERVER_URL_POST_GAMEDATA() { return ServerPath("userdata/postgamedata.php"); }
std::string Define::SERVER_URL_GET_GAMEDATA() {
    return ServerPath("userdata/getgamedata.php?uid={0}&dataVersion={1}");
}
