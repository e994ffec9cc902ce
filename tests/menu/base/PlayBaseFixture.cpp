/*
 * Sets up a play scene for the base menu tests and replaces the dialogs with a recorder. SetUp
 * prepares the clock and database, silent audio, the stock rows and the static holders, then
 * installs the recorder; a test next sets its stored state and calls MakeScene. The reading and
 * tapping helpers work on the controller of the latest MakeScene call, so they can't be used
 * before it or after that scene is destroyed. The holders, the dialog factory and the audio are
 * shared by the process, so TearDown detaches them.
 */
#include "tests/menu/base/PlayBaseFixture.h"

#include "data/tables/player/ExpandableItemTransactionData.h"
#include "data/tables/player/ExpandableItemTransactionTable.h"
#include "data/tables/player/FooterMaterialHolder.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/AudioBackend.h"
#include "engine/platform/NullAudioBackend.h"
#include "engine/platform/Wav.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiHarness.h"
#include "engine/ui/UiTree.h"
#include "foundation/AudioManager.h"
#include "foundation/Define.h"
#include "foundation/SceneSingleton.h"
#include "foundation/TextManager.h"
#include "menu/base/FooterPanel.h"
#include "menu/base/HeaderPanel.h"
#include "model/combat/CharaStatusHolder.h"
#include "model/items/BaseData.h"
#include "model/items/BaseDataAdapter.h"

namespace playbasetest {

namespace {

// Throws std::bad_cast when another back-end is active, so the sound helpers need the UseNull call
// in SetUp.
engine::NullAudioBackend& Null() { return dynamic_cast<engine::NullAudioBackend&>(engine::Audio::Backend()); }

// Gives the adapter's actual class, not the base, because typeid looks at the object behind a
// polymorphic reference. A global class is encoded as length and name: "20SkillChipDataAdapter"
// loses its "20". A class inside a namespace is encoded differently and wouldn't come out as a
// bare name.
std::string ClassName(const BaseDataAdapter& adapter) {
    std::string name = typeid(adapter).name();
    // Itanium names: the length digits, then the name.
    std::size_t i = 0;
    while (i < name.size() && name[i] >= '0' && name[i] <= '9')
        ++i;
    return name.substr(i);
}

} // namespace

// Only the class names are kept, as the adapters are owned by this call and are gone once it
// returns.
void RecordingDialogFactory::ShowInventoryDialog(engine::GameObject& parent, const std::string& title,
                                                 std::vector<std::unique_ptr<BaseDataAdapter>> adapters) {
    Call call{"inventory", title, {}, &parent};
    for (const auto& adapter : adapters)
        call.adapters.push_back(ClassName(*adapter));
    mCalls.push_back(call);
}

void RecordingDialogFactory::ShowSlotSetDialog(engine::GameObject& parent, const std::string& title,
                                               std::unique_ptr<BaseDataAdapter> skillChipAdapter,
                                               std::unique_ptr<BaseDataAdapter> itemChipAdapter,
                                               SlotSetDialogEventListener& listener) {
    // The skill chip adapter is named first and the item chip adapter second; tests compare the
    // list in this order.
    mCalls.push_back(
        {"slotset", title, {ClassName(*skillChipAdapter), ClassName(*itemChipAdapter)}, &parent, &listener});
}

void PlayBaseTest::SetUp() {
    ClockTest::SetUp();
    engine::UiTree::EnsureWidgetsRegistered();
    engine::ComponentRegistry::Register<TestPlayCtr>("TestPlayCtr");
    engine::Audio::UseNull();
    // Drops a manager left over from an earlier test before a new one is created below.
    SceneSingleton<AudioManager>::Reset();
    engine::SceneManager::CreateEmptyScene("PlayTest");
    TextManager::Init(TextManager::LANGUAGE::JAPANESE);

    engine::WavData clip;
    clip.sampleRate = 8000;
    clip.channels = 1;
    clip.samples.assign(400, 1000);
    const std::vector<uint8_t> wav = engine::Wav::Encode(clip);
    std::vector<std::string> names;
    for (const char* name : {Define::SOUND_BUTTON, Define::SOUND_CANCEL}) {
        Env().WriteAsset(std::string("Audios/") + name + ".wav", std::string(wav.begin(), wav.end()));
        names.emplace_back(name);
    }
    engine::GameObject::Create("AudioManager").AddComponent<AudioManager>();
    // The files must be written before this point, as the manager is asked to load them by name.
    AudioManager::PresetSoundClip(names);

    // Every player owns a (possibly empty) stock row of each element material.
    for (int i = 0; i < 6; ++i)
        SetStock(Define::DB_EX_ITEM_ID_FIRE + i, 0);
    // The holders are filled after the stock rows exist. A test that changes stocks later has to
    // call Init again to see them in the footer.
    CharaStatusHolder::Init();
    FooterMaterialHolder::Init();
    PlayDialogFactory::Set(&mDialogs);
}

void PlayBaseTest::TearDown() {
    // The factory holds the address of a fixture member, so it must be released before the fixture
    // is destroyed.
    PlayDialogFactory::Set(nullptr);
    ClockTest::TearDown();
    // The holders outlive the engine, so listeners still registered would point at objects that
    // are gone.
    CharaStatusHolder::ClearEventListener();
    FooterMaterialHolder::ClearEventListener();
    SceneSingleton<AudioManager>::Reset();
    engine::Audio::UseNull();
}

TestPlayCtr& PlayBaseTest::MakeScene(bool isMenu) {
    engine::GameObject& canvas = engine::GameObject::Create("Canvas");
    canvas.Rect().SetAnchorMin({0, 0});
    canvas.Rect().SetAnchorMax({1, 1});
    canvas.Rect().SetSizeDelta({0, 0});
    canvas.AddComponent<engine::Canvas>();
    // A plain meadow green, so the bars stand out as they would over a scene.
    canvas.AddComponent<engine::Image>().SetColor(engine::Color(0.44f, 0.56f, 0.42f));
    mCtr = &canvas.AddComponent<TestPlayCtr>();
    // The flag has to be set between AddComponent and Step, since the controller reads it when it
    // starts during that frame.
    mCtr->mIsMenu = isMenu;
    Step();
    // An exception inside a component is logged by the engine and doesn't reach the test, so it is
    // turned into a failure here.
    for (const auto& e : Env().LogsOf(engine::LogKind::Exception))
        ADD_FAILURE() << e.text << " @ " << e.context;
    return *mCtr;
}

// Writes the date to the database and to the row in memory, so both ways of reading it agree. The
// whole row in memory is replaced, which is why the tests change Game() fields after this call and
// not before.
void PlayBaseTest::SetTutorialFinishDate(const std::string& date) {
    GameTransactionData game = StoredGame();
    game.tutorialFinishDate = date;
    Insert(game);
    MyDatabase::Instance().GetGameTransactionTable()->GetData() = game;
}

void PlayBaseTest::SetStock(int itemId, int64_t num) {
    ExpandableItemTransactionData row(itemId, num);
    Insert(row);
}

std::vector<std::string> PlayBaseTest::Sounds() const {
    std::vector<std::string> out;
    for (const auto& played : Null().Played())
        out.push_back(played.name);
    return out;
}

void PlayBaseTest::ClearSounds() { Null().ClearPlayed(); }

std::string PlayBaseTest::HeaderText(const std::string& path) const {
    // The result of Find is used unchecked, so the path must name an existing object under the
    // header, such as "ExitButton/Text".
    return engine::UiHarness::ReadText(*mCtr->GetHeaderPanel().GetGameObject().Find(path));
}

std::string PlayBaseTest::FooterText(const std::string& path) const {
    return engine::UiHarness::ReadText(*mCtr->GetFooterPanel().GetGameObject().Find(path));
}

void PlayBaseTest::TapHeader(const std::string& path) {
    engine::UiHarness::Tap(*mCtr->GetHeaderPanel().GetGameObject().Find(path));
    // The frame after the tap lets its effects take place before the test looks at them.
    Step();
}

void PlayBaseTest::TapFooter(const std::string& path) {
    engine::UiHarness::Tap(*mCtr->GetFooterPanel().GetGameObject().Find(path));
    Step();
}

} // namespace playbasetest
