#pragma once

#include <string>
#include <vector>

#include "model/StageInfo.h"

namespace engine {
class GameObject;
}
class DateTime;
class QuestSelectDialogController;

// Shows the quest selection from "Prefabs/QuestSelectDialog" with the stored quests (at most three
// chunks of four) and the special entries (one chunk of three).
class QuestSelectDialogBuilder {
public:
    using Chunks = std::vector<std::vector<StageInfo>>;

    static constexpr std::size_t MAX_LISTED_QUEST = 12;

    // Deletes the quests whose finish time is at or before `now`, then lists the first
    // MAX_LISTED_QUEST of the rest, oldest first, each as its quest id, its monster pool's backdrop
    // and its client's icon, in chunks of four. Quests beyond stay stored, unlisted.
    static Chunks QuestStageList(const DateTime& now);
    // The materials dungeon, reincarnation and the picture gallery, pictures 5001 to 5003.
    static Chunks SpecialStageList();

    void SetTitle(std::string title) { mTitle = std::move(title); }
    void SetQuestInfoList(Chunks normal, Chunks special) {
        mNormalList = std::move(normal);
        mSpecialList = std::move(special);
    }
    QuestSelectDialogController& Show(engine::GameObject& parent) const;

private:
    std::string mTitle;
    Chunks mNormalList;
    Chunks mSpecialList;
};
