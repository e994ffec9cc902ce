#pragma once

#include <functional>

#include "foundation/BaseBehaviour.h"

namespace engine {
class Binder;
class GameObject;
} // namespace engine
class BattleCtr;

// Keeps one of the battle scene's two controllers: the tutorial's when the tutorial quest list
// asked for it right before the scene change, else the normal one; the other goes, and so does the
// selector, one frame later. The tutorial's controller class lives in a later library, which
// installs the maker that puts it on its (empty) scene object.
//
// Scene references: mNormalCtr (the object holding BattleCtr), mTutorialCtr.
class BattleCtrSelecter : public BaseBehaviour {
public:
    // Adds the tutorial controller to `holder` and returns it; `wiring` is the normal controller,
    // whose scene references the new one takes over.
    using TutorialCtrMaker = std::function<BattleCtr&(engine::GameObject& holder, const BattleCtr& wiring)>;

    inline static bool sIsTutorial = false;

    static void SetTutorialCtrMaker(TutorialCtrMaker maker);
    static bool HasTutorialCtrMaker();
    // Copies every scene reference and editor value of `from` into `to`.
    static void CopyWiring(const BattleCtr& from, BattleCtr& to);

    void Bind(engine::Binder& binder) override;
    void Awake() override;
    void Start() override;

    bool IsTutorial() const { return mIsTutorial; }

private:
    bool mIsTutorial = false;
    engine::GameObject* mNormalCtr = nullptr;
    engine::GameObject* mTutorialCtr = nullptr;
    engine::GameObject* mKept = nullptr;
};
