/*
 * Writes one log entry that joins the builder's name and the dialog's title.
 */
#include "menu/mainmenu/PendingDialog.h"

#include "foundation/Log.h"

void ShowPendingDialog(std::string_view builder, const std::string& title) {
    Log::E(std::string(builder) + " is not in the game yet: " + title);
}
