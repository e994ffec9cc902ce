/*
 * Checks the texts, numbers and special conditions each kind of item object adds to the common
 * interface. Many tests build an object straight from a row, with no adapter, and read its display
 * strings; others list through an adapter to follow updates, premises and player limits. Expected
 * status texts are mostly built with the same StatusUtil calls, so these tests fix which values go
 * in and how the parts are joined, not the status formulas. The last tests cover the character
 * status after a deletion and a component that holds one skill chip row.
 */
#include "model/items/BaseData.h"

#include "data/tables/player/GameTransactionTable.h"
#include "data/tables/player/ItemChipTransactionTable.h"
#include "data/tables/master/MemberMasterTable.h"
#include "data/tables/master/SkillChipMasterTable.h"
#include "foundation/Format.h"
#include "model/combat/CharaStatusHolder.h"
#include "model/items/EmptyData.h"
#include "model/items/EquipItemData.h"
#include "model/items/EquipItemDataAdapter.h"
#include "model/growth/GetInfoAboutLevelUpItemChip.h"
#include "model/growth/GetInfoAboutLevelUpTalent.h"
#include "model/items/ItemChipData.h"
#include "model/items/ItemChipDataAdapter.h"
#include "model/items/MemberData.h"
#include "model/items/MemberDataAdapter.h"
#include "model/items/NextLevelSpecInfo.h"
#include "model/items/ShopCoinDataAdapter.h"
#include "model/items/SkillChipData.h"
#include "model/items/SkillChipDataHolder.h"
#include "model/StatusUtil.h"
#include "model/items/TalentDataAdapter.h"
#include "model/items/TarrentData.h"
#include "engine/core/GameObject.h"
#include "tests/model/items/ItemTestDatabase.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

class ItemKindsTest : public itemtest::ItemTest {
protected:
    // The member row sets no slot and keeps the default 999, on which the chip slot in the member
    // test depends.
    void SeedOwned(SqliteDatabase& db) override {
        InsertEquip(db, 1, SWORD, 1, "2026-01-01 00:00:00.000");
        MemberTransactionData member;
        member.id = 1;
        member.memberId = FIGHTER;
        member.optionIds = "3.0.0";
        member.optionValues = "4.0.0";
        member.registerDate = "2026-01-01 00:00:00.000";
        Insert(db, std::vector<MemberTransactionData>{member});
    }

    // A row built by hand lacks the joined master data, so it is attached here. The hit count is
    // changed in this copy alone and leaves the master table as it is.
    static SkillChipData Slash(int customizeId, int atkNum = 1) {
        SkillChipTransactionData row;
        row.id = 1;
        row.chipId = SLASH;
        row.customizeId = customizeId;
        row.masterData =
            MyDatabase::Instance().GetSkillChipMasterTable()->SelectFromPrimaryKey(SLASH).value();
        row.masterData->atkNum = atkNum;
        return SkillChipData(nullptr, row);
    }
};

// Ranks 1, 2 and 3 have a colour each, rank 0 has no tag. In list names the slot mark is put in
// front of the already coloured name and the whole is coloured again, which explains the nested
// tags. The mark is [E] for worn equipment and the slot number for a member in the party. A level
// above 0 is appended as +n and left out at 0.
TEST_F(ItemKindsTest, NamesCarryRankColoursAndSlotMarks) {
    EquipItemTransactionData row = EquipRow(1, SWORD, 1, 1);
    EXPECT_EQ(EquipItemData(nullptr, row).ItemNameForList(), "剣");
    row.partsId = 1;
    row.rank = 1;
    row.level = 3;
    EXPECT_EQ(EquipItemData(nullptr, row).ItemNameForList(),
              "<color=#80FFFF>[E]<color=#80FFFF>剣+3</color></color>");

    MemberTransactionData member;
    member.optionIds = "0.0.0";
    member.optionValues = "0.0.0";
    member.masterData = MyDatabase::Instance().GetMemberMasterTable()->SelectFromPrimaryKey(FIGHTER).value();
    EXPECT_EQ(MemberData(nullptr, member).ItemNameForList(), "剣士");
    member.slotId = 3;
    EXPECT_EQ(MemberData(nullptr, member).ItemNameForList(), "[3]剣士");
    member.slotId = 2;
    member.rank = 2;
    EXPECT_EQ(MemberData(nullptr, member).ItemNameForList(),
              "<color=#FF9C9C>[2]<color=#FF9C9C>剣士</color></color>");
    member.rank = 3;
    member.level = 10;
    EXPECT_EQ(MemberData(nullptr, member).ItemName(), "<color=#FFFF80>剣士+10</color>");

    ItemChipTransactionData chip =
        MyDatabase::Instance().GetItemChipTransactionTable()->SelectFromItemKind(3, false)[0];
    EXPECT_EQ(ItemChipData(nullptr, chip).ItemName(), "火炎瓶+4");
    chip.level = 0;
    EXPECT_EQ(ItemChipData(nullptr, chip).ItemName(), "火炎瓶");
}

// The plus sign appears only for a value above zero, so an item without limit breaks shows a bare
// "0".
TEST_F(ItemKindsTest, LimitBreakAndGradeTexts) {
    EquipItemTransactionData row = EquipRow(1, SWORD, 1, 1);
    EXPECT_EQ(EquipItemData(nullptr, row).Info3(), "0");
    row.levelLimit = 2;
    row.grade = 1;
    row.gradeValue = 7;
    const EquipItemData item(nullptr, row);
    EXPECT_EQ(item.Info3(), "+2");
    EXPECT_EQ(item.Info4(), "+1 (7)");
}

// Without a material or nickname the texts are empty strings, so a display can show them without a
// check. With them, the detail pair holds the name and its option labels joined by "、": two for
// this material, three for the nickname.
TEST_F(ItemKindsTest, EquipmentMaterialAndNicknameDetails) {
    EquipItemTransactionData row = EquipRow(1, SWORD, 1, 1);
    EXPECT_EQ(EquipItemData(nullptr, row).InfoDetail1(), (BaseData::TextPair{"", ""}));
    EXPECT_EQ(EquipItemData(nullptr, row).Info2(), "");
    row.materialId = 1;
    row.nicknameId = 2003;
    const EquipItemData item(nullptr, row);
    EXPECT_EQ(item.Info1(), "鋼");
    EXPECT_EQ(item.InfoDetail1(), (BaseData::TextPair{"鋼", StatusUtil::GetOptionStatusLabel(3, 5) + "、" +
                                                                StatusUtil::GetOptionStatusLabel(1, 20)}));
    EXPECT_EQ(item.Info2(), "炎の勇敢な");
    EXPECT_EQ(item.InfoDetail2(),
              (BaseData::TextPair{"炎の勇敢な", StatusUtil::GetOptionStatusLabel(1, 10) + "、" +
                                                    StatusUtil::GetOptionStatusLabel(3, 2) + "、" +
                                                    StatusUtil::GetOptionStatusLabel(3, 4)}));
    EXPECT_EQ(item.PowerUpSpec(), item.MainSpec());
}

// Stored option index n is read through the accessor numbered n + 2: index 0 through RawOption2,
// index 1 through Option3 and RawOption3. An empty option still shows its label. The update
// changes the object and the database together, and the stored ids become "3.3.0" with the middle
// one replaced.
TEST_F(ItemKindsTest, OptionWritesShowWithoutRelisting) {
    EquipItemDataAdapter adapter;
    std::vector<std::unique_ptr<BaseData>> items = adapter.GetItemDataList(0);
    BaseData& sword = *items[0];
    EXPECT_EQ(sword.RawOption2()->mId, 3);
    EXPECT_EQ(sword.Option3(), "LABEL_OPTION_2 ");
    adapter.UpdateItemOption(sword, 1, 3, 9);
    EXPECT_EQ(sword.Option3(), "LABEL_OPTION_2 " + StatusUtil::GetOptionStatusLabel(3, 9));
    EXPECT_EQ(sword.RawOption3()->mNum, 9);
    EXPECT_EQ(Equips().SelectFromPrimaryKey(1)->optionIds, "3.3.0");
}

// Covers the status summary of a member and the skill chip it carries.
TEST_F(ItemKindsTest, MemberTextsAndItsChip) {
    MemberDataAdapter adapter;
    std::vector<std::unique_ptr<BaseData>> members = adapter.GetItemDataList(0);
    ASSERT_EQ(members.size(), 1u);
    auto& member = dynamic_cast<MemberData&>(*members[0]);
    const Decimal str = StatusUtil::GetStatusValueForApp(3, 12, 0, 0, 0, 0);
    const Decimal interval = StatusUtil::GetStatusValueForApp(61, 150, 0, 0, 0, 0);
    EXPECT_EQ(member.Info1(), str.ToString() + " (" + FormatNumber(interval, "0.0") + ")");
    EXPECT_EQ(member.Info2(), "斬撃");
    EXPECT_EQ(member.Option1(), "LABEL_SKILL 斬撃");
    // The chip's slot is the member's slot plus 3: 999 gives 1002, and 2 gives 5. An unplaced
    // member therefore yields a slot other than 999, so do not test such a chip against 999.
    EXPECT_EQ(member.GetSkillData()->SlotId(), 1002);
    // Changes the loaded row alone. GetSkillData builds a new chip from it at each call, and the
    // caller owns the result, which has no adapter.
    member.GetTransactionData().slotId = 2;
    std::unique_ptr<SkillChipData> chip = member.GetSkillData();
    EXPECT_EQ(chip->SlotId(), 5);
    EXPECT_EQ(chip->GetAdapter(), nullptr);
}

// Covers how a customization alters the hit count, the effect, the MP cost and the cool time.
TEST_F(ItemKindsTest, SkillChipCustomizationChangesCountEffectAndMp) {
    struct Case {
        int customizeId, atkNum;
        std::string suffix;
    };
    const std::string base = "敵に{0}のダメージ、{1}秒の間しびれさせる";
    // The shown count is the master's hit count times the customization's scale: 1 · 2 = 2 and 2 ·
    // 3 = 6. A total of 1 gets no suffix. Customization 3 leaves the count alone and raises the
    // effect through its coefficient.
    for (const Case& c : std::vector<Case>{{0, 1, ""}, {1, 1, " ×2回"}, {2, 2, " ×6回"}, {3, 1, ""}}) {
        const SkillChipData chip = Slash(c.customizeId, c.atkNum);
        const SkillChipData::CustomizeFactor factor = SkillChipData::GetCustomizeFactor(c.customizeId);
        const std::string effect =
            StringFormat(base, StatusUtil::GetStatusValueForLabel(3, 100, 0, 0, 0, 0, factor.effectCoef),
                         Decimal::FromParts(15, 1, false));
        EXPECT_EQ(chip.MainSpec(), effect + c.suffix) << c.customizeId;
    }
    struct FactorCase {
        int id, atk;
        const char* effect;
        const char* mp;
        const char* cool;
    };
    // Multiple hits cost more than their number: 2.2 for two and 3.6 for three. Id 7 gives the
    // same neutral factors as 0. The coefficients are parsed from text because they are compared
    // as exact decimals.
    for (const FactorCase& f : std::vector<FactorCase>{{0, 1, "1", "1", "1"},
                                                       {1, 2, "1", "2.2", "1"},
                                                       {2, 3, "1", "3.6", "1"},
                                                       {3, 1, "1.1", "1", "1"},
                                                       {4, 1, "1", "1", "0.9"},
                                                       {5, 1, "1", "0.9", "1"},
                                                       {6, 1, "0.8", "0.75", "1"},
                                                       {7, 1, "1", "1", "1"}}) {
        const SkillChipData::CustomizeFactor factor = SkillChipData::GetCustomizeFactor(f.id);
        EXPECT_EQ(factor.atkNumScale, f.atk) << f.id;
        EXPECT_EQ(factor.effectCoef, Decimal::Parse(f.effect)) << f.id;
        EXPECT_EQ(factor.useMpCoef, Decimal::Parse(f.mp)) << f.id;
        EXPECT_EQ(factor.coolTimeCoef, Decimal::Parse(f.cool)) << f.id;
    }
    // The cost label receives the coefficient for MP, 0.75, and not the one for the effect, 0.8.
    EXPECT_EQ(Slash(6).Option1(), StatusUtil::GetStatusLabel(81, 20, 0, 0, 0, 0, Decimal::Parse("0.75")));
    EXPECT_EQ(Slash(0).Info1(), "");
    EXPECT_EQ(Slash(0).InfoDetail1(), (BaseData::TextPair{"", ""}));
    EXPECT_EQ(Slash(1).Info1(), "連撃");
    EXPECT_EQ(Slash(1).InfoDetail1(), (BaseData::TextPair{"連撃", "二回攻撃する"}));
}

// Both materials are in stock, so their flags are true while the result is false. The level
// condition is not visible in the flags, and a caller has to use the return value to decide.
TEST_F(ItemKindsTest, SkillChipNeedsThePlayerLevel) {
    // The fixture's player is at level 9; the chip asks for 10.
    class Rule : public NextLevelSpecInfoGetter {
    public:
        std::shared_ptr<NextLevelSpecInfo> GetInfo(const BaseData& data) const override {
            return std::make_shared<NextLevelSpecInfo>(data, 0, 1, 0, 0, 0, 10000,
                                                       std::vector<IdAndNumPair>{{101, 1}, {102, 1}});
        }
    } rule;
    // The chip needs an adapter merely as the carrier of the rule, so one of another kind serves
    // here.
    ItemChipDataAdapter anyAdapter;
    anyAdapter.SetIGetInfoAboutPowerUp(&rule);
    SkillChipTransactionData row;
    row.chipId = SLASH;
    row.masterData = MyDatabase::Instance().GetSkillChipMasterTable()->SelectFromPrimaryKey(SLASH).value();
    SkillChipData chip(&anyAdapter, row);
    std::vector<bool> flags;
    EXPECT_FALSE(chip.IsPowerUpEnough(&flags));
    EXPECT_EQ(flags, (std::vector<bool>{true, true}));
    // Raised in the loaded player data; the same chip object sees it at the next check.
    MyDatabase::Instance().GetGameTransactionTable()->GetData().level = 10;
    EXPECT_TRUE(chip.IsPowerUpEnough(nullptr));
}

// An uncreated chip has conditions on the levels of other chips, in addition to its materials.
TEST_F(ItemKindsTest, ItemChipCreationNeedsItsPremiseLevels) {
    ItemChipDataAdapter adapter;
    GetInfoAboutLevelUpItemChip rule;
    adapter.SetIGetInfoAboutPowerUp(&rule);
    // Chip 4 needs chip 3 at level 5; chip 3 is at 4.
    std::vector<std::unique_ptr<BaseData>> heal = adapter.GetItemDataList(0);
    ASSERT_EQ(heal.size(), 1u);
    EXPECT_EQ(heal[0]->PremiseItemChipIdAndLevels()->size(), 1u);
    std::vector<bool> flags;
    // As with the player level, an unmet premise leaves the material flags true. The reason is
    // given in the note of the step instead.
    EXPECT_FALSE(heal[0]->IsPowerUpEnough(&flags));
    EXPECT_EQ(flags, (std::vector<bool>{true, true, true}));
    EXPECT_EQ(heal[0]->NextInfo()->mNote, "LABEL_CREATE_ITEM_CHIP_CONDITIONS");

    std::vector<std::unique_ptr<BaseData>> effects = adapter.GetItemDataList(1);
    // The level waits for Save, and once stored it satisfies the premise. The heal chip was listed
    // earlier and needs no new listing, because it looks the premise up at each check.
    adapter.UpdateItemLevel(*effects[0], 5, 0);
    adapter.Save(*effects[0]);
    EXPECT_TRUE(heal[0]->IsPowerUpEnough(nullptr));

    // A created chip levels up whatever its premises: chip 6 needs chip 4 at 2, which is at 0.
    ASSERT_EQ(effects[1]->ItemId(), 6);
    EXPECT_TRUE(effects[1]->IsReleased());
    EXPECT_TRUE(effects[1]->IsPowerUpEnough(nullptr));
    EXPECT_EQ(effects[0]->Option1(), "101:5.102:3");
}

// Gathers the kinds with few rules of their own.
TEST_F(ItemKindsTest, TalentsCoinShopEntriesAndTheEmptyEntry) {
    TalentDataAdapter talents;
    GetInfoAboutLevelUpTalent rule;
    talents.SetIGetInfoAboutPowerUp(&rule);
    std::vector<std::unique_ptr<BaseData>> list = talents.GetItemDataList(0);
    EXPECT_EQ(list[0]->ItemName(), "剛力+4");
    EXPECT_EQ(list[0]->LevelLimit(), 5);
    EXPECT_EQ(list[0]->MainSpec(),
              StringFormat("腕力が{0}上がる", StatusUtil::GetStatusValueForLabel(3, 8, 0, 0, 0, 0)));
    EXPECT_TRUE(list[0]->IsPowerUpEnough(nullptr));
    // A talent step costs a level-up point held in the player data. With none left the step still
    // exists and can be displayed, but it is not affordable.
    MyDatabase::Instance().GetGameTransactionTable()->GetData().levelUpPoint = 0;
    EXPECT_FALSE(list[0]->IsPowerUpEnough(nullptr));
    EXPECT_NE(list[0]->NextInfo(), nullptr);

    ShopCoinDataAdapter shop;
    std::vector<std::unique_ptr<BaseData>> entries = shop.GetItemDataList(0);
    ASSERT_EQ(entries.size(), 3u);
    // This entry shows three separate numbers: a pack of 3, a stock of 100 and a price of 10. Its
    // icon follows item 2, while its master id is 3, so the two ids must not be mixed up.
    EXPECT_EQ(entries[2]->ItemName(), "強化の石 ×3個");
    EXPECT_EQ(entries[2]->HaveNum(), 3);
    EXPECT_EQ(entries[2]->MainSpec(), "LABEL_HAVE_NUM 100");
    EXPECT_EQ(entries[2]->BasePrices(), "10");
    EXPECT_EQ(entries[2]->IconId(), 2);
    EXPECT_EQ(entries[2]->MasterId(), 3);
    EXPECT_EQ(entries[2]->NextInfo(), nullptr);

    // The empty entry stands in where an item object is needed: blank name, item id 0 and slot
    // 999. Copying it gives another empty entry.
    EmptyData empty;
    EXPECT_EQ(empty.ItemName(), "");
    EXPECT_EQ(empty.SlotId(), 999);
    EXPECT_EQ(empty.ItemId(), 0);
    std::unique_ptr<BaseData> copy = empty.Copy(0, 0, 0, 0, 0);
    EXPECT_NE(dynamic_cast<EmptyData*>(copy.get()), nullptr);
}

// Compares two ways to the same status: taking the piece off by notice during the deletion, and
// building the status anew from the database. Both must give the same strength, or the value would
// jump at the next Init.
TEST_F(ItemKindsTest, DeletingTheWornPieceRemovesItFromTheCharacterStatus) {
    // Removes the fixture's recording sink, so that the notice of the deletion acts on the real
    // character status.
    ItemStatusNotice::SetSink(nullptr);
    CharaStatusHolder::Init();
    // Read while the sword is still worn, as the value to fall below.
    const int wornStr = CharaStatusHolder::GetStatus().str;
    EquipItemDataAdapter adapter;
    std::vector<std::unique_ptr<BaseData>> items = adapter.GetItemDataList(0);
    ASSERT_EQ(items[0]->SlotId(), 1);
    adapter.DeleteItem(*items[0], 1);
    CharaStatusHolder::Reset();
    const int bareStr = CharaStatusHolder::GetStatus().str;
    EXPECT_LT(bareStr, wornStr);

    CharaStatusHolder::Init();
    EXPECT_EQ(CharaStatusHolder::GetStatus().str, bareStr);
}

} // namespace

namespace {

// Needs the engine for creating game objects, but no database: its rows are built by hand.
class SkillChipDataHolderTest : public testsupport::EngineFixture {};

// The holder compares ids alone. A second row with id 4 is dropped even though its level is 9, so
// a changed row cannot be refreshed by passing it again. A row with another id replaces the held
// one.
TEST_F(SkillChipDataHolderTest, KeepsTheFirstRowOfAnId) {
    SkillChipDataHolder& holder = engine::GameObject::Create("holder").AddComponent<SkillChipDataHolder>();
    SkillChipTransactionData first;
    first.id = 4;
    first.level = 1;
    holder.SetData(first);
    SkillChipTransactionData sameId = first;
    sameId.level = 9;
    holder.SetData(sameId);
    EXPECT_EQ(holder.GetData()->level, 1);
    SkillChipTransactionData other;
    other.id = 5;
    holder.SetData(other);
    EXPECT_EQ(holder.GetData()->id, 5);
}

} // namespace
