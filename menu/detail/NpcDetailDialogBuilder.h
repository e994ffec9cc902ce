#pragma once

namespace engine {
class GameObject;
}
class NpcDetailDialogController;

// Shows a quest giver's detail from "Prefabs/NpcDetailDialog".
class NpcDetailDialogBuilder {
public:
    void SetData(int npcId) { mNpcId = npcId; }
    NpcDetailDialogController& Show(engine::GameObject& parent) const;

private:
    int mNpcId = 0;
};
