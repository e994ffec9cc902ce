/*
 * Prepares the database, texts, footer counts and sound clips for the member dialog tests and
 * offers small helpers to query the result. SeedOwned fixes the weights and option ranges from
 * which the tests work out their expected draws, so changing a number there changes those results
 * too. SetUp builds on the menu fixture, and TearDown resets the footer holder before that fixture
 * goes.
 */
#include "tests/menu/member/MemberFixture.h"

#include "data/MyDatabase.h"
#include "data/tables/player/FooterMaterialHolder.h"
#include "engine/platform/Wav.h"
#include "engine/ui/UiHarness.h"
#include "foundation/AudioManager.h"
#include "foundation/Define.h"
#include "foundation/TextManager.h"

namespace menutest {

void MemberFixture::SeedOwned(SqliteDatabase& db) {
    ItemTest::Exec(db, "UPDATE MemberMaster SET kind = 1, weight = 3 WHERE id = 1;");
    ItemTest::Exec(db, "UPDATE MemberMaster SET kind = 1, weight = 0 WHERE id = 2;");
    // Kind 1 now has the weights 3, 0 and 2. Member 4 is of kind 2 with a weight of 100, so a draw
    // that ignored the kind would nearly always hit it.
    ItemTest::Exec(db,
                   "INSERT INTO MemberMaster (id, nameId, descriptionId, animId, kind, cls, atk, atkSpeed, "
                   "basePrices, chipId, weight) VALUES (3, 201, 202, 0, 1, 1, 20, 120, '0.0.0.1.0.0', 1, 2),"
                   "(4, 201, 202, 0, 2, 1, 20, 120, '0.0.0.1.0.0', 1, 100);");
    // The minimums 5, 1 and 1 are the base to which scripted value rolls are added.
    ItemTest::Exec(db,
                   "INSERT INTO OptionMaster (statusKindId, minValue, maxValue, dispCorrect, realCorrect, "
                   "weight) VALUES (1, 5, 20, 1, 1, 5), (3, 1, 10, 1, 1, 5), (81, 1, 10, 1, 1, 5);");
}

void MemberFixture::SetUp() {
    MenuFixture::SetUp();
    TextManager::Init(TextManager::LANGUAGE::JAPANESE);
    FooterMaterialHolder::Init();
    engine::WavData clip;
    clip.sampleRate = 8000;
    clip.channels = 1;
    // 400 samples at 8000 per second make a clip of 50 ms, enough for a sound to exist and be
    // named.
    clip.samples.assign(400, 1000);
    const std::vector<uint8_t> wav = engine::Wav::Encode(clip);
    // The list replaces the preset clips, so the menu fixture's are named again.
    std::vector<std::string> names = {Define::SOUND_BUTTON, Define::SOUND_CANCEL, Define::SOUND_LOCK,
                                      Define::SOUND_SUCCESS, Define::SOUND_FAILED};
    for (const char* name : {Define::SOUND_ENCOUNTING, Define::SOUND_ANNOUNCE, Define::SOUND_CASH_REGISTER}) {
        // The files have to be written before PresetSoundClip is given their names.
        Env().WriteAsset(std::string("Audios/") + name + ".wav", std::string(wav.begin(), wav.end()));
        names.emplace_back(name);
    }
    AudioManager::PresetSoundClip(names);
}

void MemberFixture::TearDown() {
    // The holder is shared by the whole process, so it is emptied before the next test can see its
    // counts.
    FooterMaterialHolder::Instance().Reset();
    MenuFixture::TearDown();
}

int MemberFixture::MemberRows() {
    DataTable table = MyDatabase::Instance().GetDb()->ExecuteQuery("SELECT id FROM MemberTransaction;", {});
    return static_cast<int>(table.RowCount());
}

void MemberFixture::Exec(const std::string& sql) { MyDatabase::Instance().GetDb()->ExecuteNonQuery(sql); }

std::string MemberFixture::ToastText(engine::GameObject& dialog) const {
    engine::GameObject* toast = dialog.Find("Toast");
    // No toast gives an empty string, so a test can compare the text without checking first.
    return toast == nullptr ? std::string() : engine::UiHarness::ReadText(*toast);
}

} // namespace menutest
