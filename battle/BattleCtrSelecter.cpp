/*
 * Picks which of two controller objects runs the battle. Awake takes the static request flag, lets
 * the installed maker put the tutorial controller on its object if one is wanted, and activates
 * the object it kept. Start then destroys the other object and the selector in a delayed call.
 * CopyWiring carries one controller's bound fields over to another.
 */
#include "battle/BattleCtrSelecter.h"

#include "battle/BattleCtr.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Serialization.h"
#include "foundation/Log.h"

ENGINE_REGISTER_COMPONENT(BattleCtrSelecter);

namespace {
BattleCtrSelecter::TutorialCtrMaker& Maker() {
    static BattleCtrSelecter::TutorialCtrMaker sMaker;
    return sMaker;
}

// Scene references pass unchanged: both controllers drive the scene's one set of views.
class SameObjects : public engine::Binder::Source {
public:
    engine::Object* Resolve(engine::Binder&, std::string_view, const nlohmann::json&) override {
        return nullptr;
    }
};
} // namespace

void BattleCtrSelecter::SetTutorialCtrMaker(TutorialCtrMaker maker) { Maker() = std::move(maker); }
bool BattleCtrSelecter::HasTutorialCtrMaker() { return static_cast<bool>(Maker()); }

void BattleCtrSelecter::CopyWiring(const BattleCtr& from, BattleCtr& to) {
    engine::Binder::Saved saved;
    engine::Binder out = engine::Binder::ForSave(saved);
    // Bind is non-const because the same function also writes fields; with a save binder it fills
    // `saved` from them.
    const_cast<BattleCtr&>(from).Bind(out);
    SameObjects source;
    engine::Binder in = engine::Binder::ForClone(saved, source);
    to.Bind(in);
}

void BattleCtrSelecter::Bind(engine::Binder& binder) {
    BaseBehaviour::Bind(binder);
    binder.Ref("mNormalCtr", mNormalCtr);
    binder.Ref("mTutorialCtr", mTutorialCtr);
}

void BattleCtrSelecter::Awake() {
    mIsTutorial = sIsTutorial;
    // Reset at once so the request covers one scene load; mIsTutorial keeps the answer.
    sIsTutorial = false;
    if (mNormalCtr == nullptr) throw engine::GameError("BattleCtrSelecter: no normal controller object");
    mKept = mNormalCtr;
    if (mIsTutorial) {
        if (!HasTutorialCtrMaker() || mTutorialCtr == nullptr) {
            Log::E("BattleCtrSelecter: the tutorial battle is not available; the normal battle runs");
        } else {
            BattleCtr* wiring = mNormalCtr->GetComponentOf<BattleCtr>();
            if (wiring == nullptr)
                throw engine::GameError("BattleCtrSelecter: the normal object holds no BattleCtr");
            Maker()(*mTutorialCtr, *wiring);
            mKept = mTutorialCtr;
        }
    }
    // Comes after the maker, so the tutorial object already has its controller when it turns
    // active.
    mKept->SetActive(true);
}

void BattleCtrSelecter::Start() {
    PostDeley(
        [this] {
            // When the normal battle runs as the fallback, an existing tutorial object goes here
            // too.
            engine::GameObject* other = mKept == mNormalCtr ? mTutorialCtr : mNormalCtr;
            if (other != nullptr) engine::Destroy(*other);
            engine::Destroy(*this);
        },
        0.0f);
}
