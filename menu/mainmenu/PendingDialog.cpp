#include "menu/mainmenu/PendingDialog.h"

#include "foundation/Log.h"

void ShowPendingDialog(std::string_view builder, const std::string& title) {
    Log::E(std::string(builder) + " is not in the game yet: " + title);
}

void ShowPendingDialog(std::string_view builder, const std::string& title,
                       const std::vector<std::vector<StageInfo>>& chunks) {
    std::string ids;
    for (const auto& chunk : chunks) {
        ids += " [";
        for (std::size_t i = 0; i < chunk.size(); ++i)
            ids += (i == 0 ? "" : " ") + std::to_string(chunk[i].mId);
        ids += "]";
    }
    ShowPendingDialog(builder, title + ids);
}
