#pragma once

#include <string>
#include <vector>

#include "model/StageInfo.h"

namespace engine {
class GameObject;
}
class StageSelectDialogController;

// Shows the stage selection from "Prefabs/StageSelectDialog" over chunks of entries, four a chunk.
class StageSelectDialogBuilder {
public:
    using Chunks = std::vector<std::vector<StageInfo>>;

    static constexpr std::size_t CHUNK_SIZE = 4;

    // The released dungeons in the table's order, each as its dungeon id and its monster pool's
    // backdrop, cut into chunks.
    static Chunks ReleasedStageList();
    // `list` cut into chunks of CHUNK_SIZE, the last one shorter.
    static Chunks ToChunks(const std::vector<StageInfo>& list);

    void SetTitle(std::string title) { mTitle = std::move(title); }
    void SetStageInfoList(Chunks list) { mList = std::move(list); }
    StageSelectDialogController& Show(engine::GameObject& parent) const;

private:
    std::string mTitle;
    Chunks mList;
};
