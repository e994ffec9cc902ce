/*
 * Turns the released dungeons into stage entries, cuts them into chunks, and opens the selection
 * dialog over whatever chunks SetStageInfoList received.
 */
#include "menu/stage/StageSelectDialogBuilder.h"

#include "data/MyDatabase.h"
#include "data/tables/player/DungeonClearTransactionTable.h"
#include "menu/stage/StageSelectDialogController.h"
#include "ui/UiTemplate.h"

StageSelectDialogBuilder::Chunks StageSelectDialogBuilder::ReleasedStageList() {
    std::vector<StageInfo> list;
    for (const DungeonClearTransactionData& row :
         MyDatabase::Require<DungeonClearTransactionTable>().SelectOnlyReleased()) {
        StageInfo info;
        info.mId = row.dungeonId;
        // A dungeon without subSpecData still gets an entry, with image id 0.
        info.mImageId = row.subSpecData ? row.subSpecData->backviewId : 0;
        list.push_back(info);
    }
    return ToChunks(list);
}

StageSelectDialogBuilder::Chunks StageSelectDialogBuilder::ToChunks(const std::vector<StageInfo>& list) {
    Chunks chunks;
    for (std::size_t i = 0; i < list.size(); ++i) {
        // A chunk is opened at entries 0, 4, 8 and so on, so back() has one to fill from the first
        // entry on. Ten entries give chunks of 4, 4 and 2; an empty list gives no chunk at all.
        if (i % CHUNK_SIZE == 0) chunks.emplace_back();
        chunks.back().push_back(list[i]);
    }
    return chunks;
}

StageSelectDialogController& StageSelectDialogBuilder::Show(engine::GameObject& parent) const {
    auto& controller =
        UiTemplate::PlaceWith<StageSelectDialogController>("Prefabs/StageSelectDialog", parent);
    controller.SetBase(controller.GetGameObject());
    controller.SetTitle(mTitle);
    controller.SetStageInfoList(mList);
    return controller;
}
