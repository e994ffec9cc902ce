/*
 * Prepares the two lists of the quest selection and shows the dialog with them. The stored quests
 * come from the player's quest table, which is purged of expired entries on the way, and the
 * special entries are fixed. Both lists use the same chunked form, and Show passes on whatever
 * SetQuestInfoList stored.
 */
#include "menu/quest/QuestSelectDialogBuilder.h"

#include "data/MyDatabase.h"
#include "data/tables/player/QuestTransactionTable.h"
#include "foundation/DateTime.h"
#include "menu/quest/QuestSelectDialogController.h"
#include "menu/stage/StageSelectDialogBuilder.h"
#include "model/clock/TimeManager.h"
#include "ui/UiTemplate.h"

QuestSelectDialogBuilder::Chunks QuestSelectDialogBuilder::QuestStageList(const DateTime& now) {
    QuestTransactionTable& quests = MyDatabase::Require<QuestTransactionTable>();
    // Done before the select, so expired quests do not take up any of the twelve places.
    quests.RemoveExpiredQuest(now.ToString(TimeManager::TIME_MANAGE_FORMAT));
    std::vector<StageInfo> list;
    for (const QuestTransactionData& quest :
         quests.SelectAllWithOrder(QuestTransactionTable::ORDER_BY_OCCER_DATE)) {
        // Tested before adding, so the twelfth quest is kept and the thirteenth ends the loop;
        // twelve entries make three chunks of four.
        if (list.size() == MAX_LISTED_QUEST) break;
        StageInfo info;
        info.mId = quest.questId;
        // A quest whose linked data is absent is still listed, with 0 in place of the picture or
        // icon id.
        info.mImageId = quest.subSpecData ? quest.subSpecData->backviewId : 0;
        info.mOverImageId = quest.masterData ? quest.masterData->npcId : 0;
        list.push_back(info);
    }
    return StageSelectDialogBuilder::ToChunks(list);
}

QuestSelectDialogBuilder::Chunks QuestSelectDialogBuilder::SpecialStageList() {
    // Created with its one chunk already in place, since the loop writes to chunks[0] directly.
    Chunks chunks(1);
    for (int id : {QuestSelectDialogController::SPECIAL_SOZAI_DUNGEON,
                   QuestSelectDialogController::SPECIAL_REINCARNATION,
                   QuestSelectDialogController::SPECIAL_PICTURE_GALLERY}) {
        // The picture number is the base plus the entry's id, so the ids and the pictures must
        // keep the same order; the overlay image is 0.
        chunks[0].push_back({id, QuestSelectDialogController::SPECIAL_IMAGE_BASE + id, 0});
    }
    return chunks;
}

QuestSelectDialogController& QuestSelectDialogBuilder::Show(engine::GameObject& parent) const {
    auto& controller =
        UiTemplate::PlaceWith<QuestSelectDialogController>("Prefabs/QuestSelectDialog", parent);
    controller.SetBase(controller.GetGameObject());
    controller.SetTitle(mTitle);
    controller.SetQuestInfoList(mNormalList, mSpecialList);
    return controller;
}
