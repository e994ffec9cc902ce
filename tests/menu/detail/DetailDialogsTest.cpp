/*
 * Shows four detail dialogs through their builders on the fixture's canvas and checks what they
 * display and how their buttons behave. SeedOwned puts one NPC and its two texts into the
 * database, which the NPC dialog needs to resolve its title and description. A test shows a
 * dialog, steps a frame, then reads or taps objects by their path under the canvas. The last test
 * checks no values and only saves pictures.
 */
#include <gtest/gtest.h>

#include "data/tables/master/NpcMasterData.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/TextManager.h"
#include "menu/detail/EquipDetailDialogBuilder.h"
#include "menu/detail/MemberSkillDialogBuilder.h"
#include "menu/detail/MemberSkillDialogController.h"
#include "menu/detail/NpcDetailDialogBuilder.h"
#include "menu/detail/NpcDetailDialogController.h"
#include "menu/detail/PictureGirlDialogBuilder.h"
#include "menu/detail/PictureGirlDialogController.h"
#include "tests/menu/MenuFixture.h"

namespace menutest {
namespace {

using Strings = std::vector<std::string>;

class DetailDialogsTest : public MenuFixture {
protected:
    // The texts are joined to the NPC by id: nameId 9001 and descriptionId 9002 must match the ids
    // of the two TextMasterData rows, and the NPC test passes 7 to SetData and expects these very
    // strings.
    void SeedOwned(SqliteDatabase& db) override {
        NpcMasterData npc;
        npc.id = 7;
        npc.nameId = 9001;
        npc.descriptionId = 9002;
        Insert(db, std::vector<NpcMasterData>{npc});
        TextMasterData name;
        name.id = 9001;
        name.define = "森の番人";
        // Starts as a copy so that both text rows agree in every field except the id and the text
        // itself.
        TextMasterData description = name;
        description.id = 9002;
        description.define = "森の奥で旅人を見守っている";
        Insert(db, std::vector<TextMasterData>{name, description});
    }
    // A path that finds nothing gives "<missing>", so a renamed or closed object fails as a
    // readable text mismatch. An object that is found must carry a Text, because the component is
    // used directly.
    std::string TextAt(const std::string& path) {
        engine::GameObject* object = Canvas().Find(path);
        return object == nullptr ? "<missing>" : object->GetComponent<engine::Text>()->GetText();
    }
    // Looks at the object's own flag, so a hidden parent does not count. The path must exist.
    bool Active(const std::string& path) { return Canvas().Find(path)->IsActiveSelf(); }
    void Tap(const std::string& path) {
        // Fires the click event directly instead of sending a touch to a screen position. The
        // frame that follows lets the dialog react before the next check.
        Canvas().Find(path)->GetComponent<engine::Button>()->OnClick().Invoke();
        StepFrames(1);
    }
    int Count(const std::string& name) {
        int n = 0;
        // Walks the direct children, because Find returns one object and could not tell one
        // message from two. The picture dialog has to be open.
        for (engine::GameObject* child : Canvas().Find("PictureGirlDialog")->GetChildren())
            n += child->GetName() == name;
        return n;
    }
};

TEST_F(DetailDialogsTest, EquipmentDetailShowsMaterialAndNicknameRowsAndHidesAnEmptyOnesSpec) {
    struct Case {
        EquipDetailDialogController::Specs nickname;
        bool nicknameShown;
    };
    // The cases are a full nickname, a pair of empty strings and no pair at all. The last two must
    // look the same: the bare label without the 『』 part, and an inactive spec line.
    for (const Case& c : std::vector<Case>{{std::array<std::string, 2>{"勇敢な", "腕力+4"}, true},
                                           {std::array<std::string, 2>{"", ""}, false},
                                           {std::nullopt, false}}) {
        EquipDetailDialogBuilder builder;
        builder.SetTitle("鋼の剣+3");
        builder.SetSpecs(std::array<std::string, 2>{"鋼", "腕力+5\n体力+30"}, c.nickname);
        builder.Show(Canvas());
        StepFrames(1);
        const std::string material = TextManager::Get(TextManager::KEY::LABEL_NOW_MATERIAL);
        const std::string nickname = TextManager::Get(TextManager::KEY::LABEL_NOW_NICKNAME);
        EXPECT_EQ(TextAt("EquipDetailDialog/Panel/TitleBar/Title"), "鋼の剣+3");
        EXPECT_EQ(TextAt("EquipDetailDialog/Panel/Row1/Label"), material + " <color=#fff>『鋼』</color>");
        EXPECT_EQ(TextAt("EquipDetailDialog/Panel/Row1/Spec"), "腕力+5\n体力+30");
        EXPECT_EQ(TextAt("EquipDetailDialog/Panel/Row2/Label"),
                  c.nicknameShown ? nickname + " <color=#fff>『勇敢な』</color>" : nickname);
        EXPECT_EQ(Active("EquipDetailDialog/Panel/Row2/Spec"), c.nicknameShown);
        // Each pass closes its dialog, because the next one appears under the same path and the
        // lookups must not meet the old one.
        Tap("EquipDetailDialog/Panel/NegativeButton");
        EXPECT_EQ(Canvas().Find("EquipDetailDialog"), nullptr);
    }
    // The parentheses select the constructor that repeats a value: three cancel sounds, one for
    // each pass, as nothing clears the record in between.
    EXPECT_EQ(Sounds(), Strings(3, "sound_cancel"));
}

TEST_F(DetailDialogsTest, MemberSkillShowsNameMainSpecAndCoolTime) {
    MemberSkillDialogBuilder builder;
    builder.SetData(1, "斬撃", "敵に100のダメージ", "クールタイム 3秒");
    MemberSkillDialogController& dialog = builder.Show(Canvas());
    StepFrames(1);
    EXPECT_EQ(dialog.GetMinHeight(), 352);
    EXPECT_EQ(TextAt("MemberSkillDialog/Panel/TitleBar/Title"),
              TextManager::Get(TextManager::KEY::LABEL_SKILL_DATA));
    EXPECT_EQ(TextAt("MemberSkillDialog/Panel/Specs/Label"), "斬撃");
    EXPECT_EQ(TextAt("MemberSkillDialog/Panel/Specs/Spec1"), "敵に100のダメージ");
    EXPECT_EQ(TextAt("MemberSkillDialog/Panel/Specs/Spec2"), "クールタイム 3秒");
    EXPECT_EQ(TextAt("MemberSkillDialog/Panel/NegativeButton/Text"),
              TextManager::Get(TextManager::KEY::LABEL_CLOSE));
}

TEST_F(DetailDialogsTest, NpcDetailNamesTheNpcAndItsButtonOnlyShowsTheNotice) {
    NpcDetailDialogBuilder builder;
    builder.SetData(7);
    builder.Show(Canvas());
    StepFrames(1);
    // The title joins the id and the seeded name, while the level and item lines show dashes in
    // place of values.
    EXPECT_EQ(TextAt("NpcDetailDialog/Panel/TitleBar/Title"), "No.7 森の番人");
    EXPECT_EQ(TextAt("NpcDetailDialog/Panel/Specs/Label"), "森の奥で旅人を見守っている");
    EXPECT_EQ(TextAt("NpcDetailDialog/Panel/Specs/Spec1"), "レベル ---");
    EXPECT_EQ(TextAt("NpcDetailDialog/Panel/Specs/Spec2"), "所持アイテム ---");
    Tap("NpcDetailDialog/Panel/PositiveButton");
    EXPECT_EQ(Sounds(), Strings({"sound_button"}));
    // The notice is a child of the NPC dialog, so its path runs through it, and the NPC dialog
    // stays open underneath.
    EXPECT_EQ(TextAt("NpcDetailDialog/SimpleDialog/Panel/TitleBar/Title"), "アップデート予告！");
    EXPECT_NE(Canvas().Find("NpcDetailDialog"), nullptr);
}

TEST_F(DetailDialogsTest, TwoQuickTapsOnThePictureOpenOneMessageAndOkAllowsTheNext) {
    PictureGirlDialogController& dialog = PictureGirlDialogBuilder().Show(Canvas());
    StepFrames(1);
    Tap("PictureGirlDialog/Panel/Picture");
    // Tap has already run a frame by now, so the touch flag must hold across frames. This second
    // tap adds neither a message nor a sound.
    Tap("PictureGirlDialog/Panel/Picture");
    EXPECT_EQ(Count("SimpleDialog"), 1);
    EXPECT_EQ(Sounds(), Strings({"sound_button"}));
    EXPECT_TRUE(dialog.IsTouch());
    // OK removes the message and clears the touch flag, which is what lets the third tap open a
    // new one.
    Tap("PictureGirlDialog/SimpleDialog/Panel/Buttons/PositiveButton");
    EXPECT_FALSE(dialog.IsTouch());
    EXPECT_EQ(Count("SimpleDialog"), 0);
    Tap("PictureGirlDialog/Panel/Picture");
    EXPECT_EQ(Count("SimpleDialog"), 1);
}

// Each dialog is given 40 frames before its picture and is then closed, so that it does not appear
// in the next picture. The last one can stay, since nothing follows it.
TEST_F(DetailDialogsTest, Look) {
    TextManager::Init(TextManager::LANGUAGE::JAPANESE);
    EquipDetailDialogBuilder equip;
    equip.SetTitle("<color=#FF9C9C>鋼の剣+3</color>");
    // The empty nickname pair makes the picture show the second row in its label-only state.
    equip.SetSpecs(std::array<std::string, 2>{"鋼", "腕力 +5\n最大HP +30"},
                   std::array<std::string, 2>{"", ""});
    equip.Show(Canvas());
    StepFrames(40);
    Screenshot("EquipDetailDialog");
    Tap("EquipDetailDialog/Panel/NegativeButton");

    MemberSkillDialogBuilder skill;
    skill.SetData(1, "斬撃", "敵に120のダメージ、1.5秒の間しびれさせる", "クールタイム 3.0秒");
    skill.Show(Canvas());
    StepFrames(40);
    Screenshot("MemberSkillDialog");
    Tap("MemberSkillDialog/Panel/NegativeButton");

    NpcDetailDialogBuilder npc;
    npc.SetData(7);
    npc.Show(Canvas());
    StepFrames(40);
    Screenshot("NpcDetailDialog");
    Tap("NpcDetailDialog/Panel/NegativeButton");

    PictureGirlDialogBuilder().Show(Canvas());
    StepFrames(40);
    Screenshot("PictureGirlDialog");
}

} // namespace
} // namespace menutest
