/*
 * Lets a test try single battle templates on a plain field, without loading the battle scene.
 * SetUp builds on the combat fixture: it puts silent-running audio, short clips, a few database
 * rows and the field in place. A test then calls Place to instantiate a template under that field,
 * hands its controller fighters made by Fighter, and reads the outcome back through Shown and
 * Sounds. The referee is reached through a shared instance, so TearDown detaches whatever the test
 * attached to it.
 */
#pragma once

#include <string>
#include <vector>

#include "data/tables/player/GameTransactionData.h"
#include "data/tables/player/GameTransactionTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Serialization.h"
#include "engine/image/Bitmap.h"
#include "engine/platform/AudioBackend.h"
#include "engine/platform/NullAudioBackend.h"
#include "engine/platform/Wav.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTree.h"
#include "foundation/AudioManager.h"
#include "foundation/Define.h"
#include "foundation/SceneSingleton.h"
#include "model/combat/Referee.h"
#include "tests/model/combat/CombatFixture.h"

namespace battletest {

// A fighter with a picture of a given pixel size.
class PictureFighter : public combattest::TestFighter {
public:
    // The sprite is built once from a single-colour bitmap, so a layout test knows the exact
    // picture size: 120 by 80 in gives a 120 by 80 picture out.
    PictureFighter(int width, int height, Referee::ActorId side = Referee::ActorId::Party)
        : TestFighter(side),
          mSprite(engine::Sprite::FromBitmap(engine::Bitmap(width, height, {200, 120, 90, 255}))) {}
    std::shared_ptr<const engine::Sprite> GetCharaImage() override { return mSprite; }

private:
    std::shared_ptr<const engine::Sprite> mSprite;
};

// The other side of the referee: counts what reaches it.
class CountingActor : public Actor {
public:
    // The action is left untouched, so the count is the only trace of a delivery and the sender
    // sees no reaction.
    void RecvAction(BattleAction&) override { ++received; }
    bool IsAlive() const override { return true; }
    int received = 0;
};

// The combat fixture with the UI widgets, the battle's sounds over the recording back-end, a
// full-canvas field to place the battle templates on and a game row named "ミナ".
class BattleFixture : public combattest::CombatFixture {
protected:
    void SetUp() override {
        CombatFixture::SetUp();
        engine::UiTree::EnsureWidgetsRegistered();
        engine::Audio::UseNull();
        // An instance kept from an earlier test would otherwise stand in for the manager created
        // below.
        SceneSingleton<AudioManager>::Reset();
        engine::WavData clip;
        clip.sampleRate = 8000;
        clip.channels = 1;
        // 400 mono samples at 8000 per second make a clip of 0.05 seconds, long enough to be a
        // valid sound and cheap to encode once and write under several names.
        clip.samples.assign(400, 1000);
        const std::vector<uint8_t> wav = engine::Wav::Encode(clip);
        std::vector<std::string> names;
        for (const char* name : {Define::SOUND_BATTLE_1, Define::SOUND_BATTLE_9, Define::SOUND_BATTLE_10}) {
            Env().WriteAsset(std::string("Audios/") + name + ".wav", std::string(wav.begin(), wav.end()));
            names.emplace_back(name);
        }
        engine::GameObject::Create("AudioManager").AddComponent<AudioManager>();
        // Runs last of the audio steps: the files must already be written and the manager
        // component must exist before clips are preset by name.
        AudioManager::PresetSoundClip(names);

        // The table has to exist before the game row is inserted into it.
        mScratch->Db().ExecuteNonQuery(GameTransactionData::Schema().CreateTableSql());
        GameTransactionData game;
        game.id = GameTransactionTable::GAME_ROW_ID;
        game.name = "ミナ";
        mScratch->Insert(game);
        std::vector<TextMasterData> stateNames;
        for (const auto& [id, text] : std::vector<std::pair<int, std::string>>{
                 {7003, "麻痺"}, {7005, "沈黙"}, {7006, "混乱"}, {7007, "不死"}, {7021, "再生"}}) {
            TextMasterData row;
            row.id = id;
            row.define = text;
            stateNames.push_back(row);
        }
        mScratch->Insert(stateNames);

        mField = &engine::GameObject::Create("Field");
        // Anchors at opposite corners with a zero size delta give the field no size of its own; it
        // takes all of it from the area it is anchored to.
        mField->Rect().SetAnchorMin({0, 0});
        mField->Rect().SetAnchorMax({1, 1});
        mField->Rect().SetSizeDelta({0, 0});
    }

    void TearDown() override {
        // Fighters and counting actors belong to one test, while the referee's instance carries
        // over to the next, so its pointers are cleared before the engine is torn down.
        Referee::Instance().SetPartyActor(nullptr);
        Referee::Instance().SetEnemyActor(nullptr);
        Referee::Instance().SetListener(nullptr);
        CombatFixture::TearDown();
        SceneSingleton<AudioManager>::Reset();
        engine::Audio::UseNull();
    }

    // T must sit on the template's root object, since children are not searched. The instance
    // hangs under mField, so this works only after SetUp. The returned reference is not an owning
    // one.
    template <class T>
    T& Place(const std::string& name) {
        engine::GameObject& root =
            engine::Instantiate(engine::LoadTemplate("Prefabs/Battle/" + name), mField);
        T* controller = root.GetComponentOf<T>();
        // Naming the template here turns a wrong type or prefab into a readable failure instead of
        // a null dereference in the test.
        if (controller == nullptr) throw engine::GameError(name + " has no expected controller");
        return *controller;
    }

    static std::vector<std::string> Sounds() {
        std::vector<std::string> out;
        // The cast to a reference throws std::bad_cast if a test has installed some other
        // back-end.
        for (const auto& played : dynamic_cast<engine::NullAudioBackend&>(engine::Audio::Backend()).Played())
            out.push_back(played.name);
        return out;
    }
    static void ClearSounds() {
        dynamic_cast<engine::NullAudioBackend&>(engine::Audio::Backend()).ClearPlayed();
    }

    // Active copies named `name` under `parent` (the templates themselves stay hidden).
    static std::vector<engine::GameObject*> Shown(const engine::GameObject& parent, const std::string& name) {
        std::vector<engine::GameObject*> out;
        for (engine::GameObject* child : parent.GetChildren()) {
            // An object marked for destruction can still be listed as a child, so it is left out
            // explicitly; only direct children are looked at.
            if (child->GetName() == name && child->IsActiveSelf() && !child->IsMarkedForDestroy())
                out.push_back(child);
        }
        return out;
    }

    // Fighters outlive the views bound to them, as the battle controller keeps them: these live
    // until the fixture itself goes, after the engine's teardown.
    PictureFighter& Fighter(int width, int height, Referee::ActorId side = Referee::ActorId::Party,
                            const Status& status = combattest::Plain(100)) {
        // The vector holds pointers, so when it grows the fighters themselves stay where they are
        // and references returned by earlier calls remain valid.
        mFighters.push_back(std::make_unique<PictureFighter>(width, height, side));
        mFighters.back()->Base(status).SetStatus(true);
        return *mFighters.back();
    }

    engine::GameObject* mField = nullptr;
    std::vector<std::unique_ptr<PictureFighter>> mFighters;
};

} // namespace battletest
