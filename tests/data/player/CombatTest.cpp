/*
 * Checks how the late-game player's combat attributes are gathered from its parts, and what
 * talents, affinities and equipment derive for themselves. The test framework builds a new fixture
 * for each test, so a change to the player does not reach the next one. Attributes stay zero after
 * Player::Restore and are filled by RestoreAttributes, so a test that changes a part calls it
 * again before comparing.
 */
#include "tests/data/player/PlayerFixture.h"

namespace Vantrel::Data
{
namespace
{

using CombatTest = PlayerFixture;
using testing::ElementsAre;

void ExpectNear(const Attributes& actual, const std::array<double, 7>& expected)
{
    // The inner parentheses keep the commas of the braced array from being read as extra macro
    // arguments. The member order here fixes the order in which callers list their seven numbers.
    EXPECT_THAT((std::array{actual.MinAttack, actual.MaxAttack, actual.Defense, actual.HP, actual.Crit, actual.Dodge,
                            actual.Speed}),
                testing::Pointwise(testing::DoubleNear(1e-6), expected));
}

TEST_F(CombatTest, AttributesGatherEveryFamilyInOrder)
{
    EXPECT_EQ(player.Attributes, Attributes());
    player.RestoreAttributes();
    ExpectNear(player.Attributes, {1848.066, 2200.77, 4749.6552, 291865.246785, 6490.44, 2985.6, 1811.156105});
    EXPECT_EQ(player.MaxHP, player.Attributes.HP);
}

TEST_F(CombatTest, APassiveTechniqueCountsOnlyWithAnActiveAffinity)
{
    Player novice = Restored(R"({"DaoHang": {"Count": 73000},
        "GongFa": {"DaoFaItems": [{"Id": 7, "Level": 10, "OrderId": -1}]}})");
    novice.RestoreAttributes();
    ExpectNear(novice.Attributes, {2.1, 2.5, 2.6, 25.2, 1, 1, 1});

    novice.XiangXing.Items[4]->Level = 1;
    // Level is plain input, and the active affinity is derived from it here, so this call has to
    // come before RestoreAttributes. Defense then rises by 3, from 2.6 to 5.6.
    novice.XiangXing.Restore();
    novice.RestoreAttributes();
    ExpectNear(novice.Attributes, {2.1, 2.5, 5.6, 25.2, 1, 1, 1});
}

TEST_F(CombatTest, AttributeArithmeticCutsToWholeNumbers)
{
    // Ten percent of 15 and 25 is cut to 1 and 2, and an unknown type gives nothing. Multiplying
    // cuts 22.5 to 22, lets HP reach 6e9 and stops speed at the int maximum instead of 4.5e9.
    // Subtracting and printing keep the 1.5 and the 3e9.
    const Attributes base{15, 25, 1.5, 4e9, 0, 1, 3e9};
    EXPECT_EQ(base.GetAddBuff(AttributeType::Attack, 10), (Attributes{1, 2}));
    EXPECT_EQ(base.GetAddBuff(static_cast<AttributeType>(8), 10), Attributes());
    EXPECT_EQ(base * 1.5, (Attributes{22, 37, 2, 6e9, 0, 1, 2'147'483'647}));
    EXPECT_EQ((base - Attributes{5}).ToString(),
              "攻击: 10-25\r\n防御: 1.5\r\n生命: 4000000000\r\n暴击: 0\r\n闪避: 1\r\n速度：3000000000\r\n");
}

TEST_F(CombatTest, ABuffReplacesTheEarlierOneOfItsTechnique)
{
    for (const int id : {1, 2, 1})
        player.ApplyBuff(std::make_shared<DaoFaItem>(id));
    // Applying id 1 again removes its earlier buff and appends the new one, hence 2 before 1.
    // RestoreAttributes also empties the list.
    EXPECT_THAT(IdsOf(player.Buff), ElementsAre(2, 1));
    player.RestoreAttributes();
    EXPECT_TRUE(player.Buff.empty());
}

TEST_F(CombatTest, TalentsAreMadeOnceForTheFirstRace)
{
    TianFu talents;
    talents.Restore(0);
    EXPECT_TRUE(talents.Items.empty());
    talents.Restore(2);
    // Talents already exist here, so the ones made for race 2 stay.
    talents.Restore(3);
    ASSERT_THAT(IdsOf(talents.Items), ElementsAre(3, 4));
    EXPECT_EQ(std::pair(talents.Items[0]->Buff, talents.Items[0]->NextBuff), std::pair(0.0F, 2.2F));
}

TEST_F(CombatTest, TheFirstHighestAffinityIsActiveAndOutlastsAReset)
{
    using enum XiangXingType;
    XiangXing& affinities = player.XiangXing;
    EXPECT_NEAR(affinities.Items[0]->NextPrimaryBuff, 3.482202253, 1e-8);
    EXPECT_NEAR(affinities.Items[0]->NextSecodaryBuff, 1.741101127, 1e-8);

    affinities.Items.clear();
    // The cleared list makes Restore build the five items anew. The active type is still Shui,
    // whose two relations are the third pair listed below.
    affinities.Restore();
    EXPECT_EQ(std::tuple(affinities.ActiveXiangXingType, affinities.RestrainedType, affinities.AssitType),
              std::tuple(Shui, Huo, Mu));
    std::vector<std::pair<XiangXingType, XiangXingType>> relations;
    relations.reserve(affinities.Items.size());
    for (const auto& item : affinities.Items)
        relations.emplace_back(item->RestrainedType, item->AssitType);
    EXPECT_EQ(relations, (decltype(relations){{Mu, Shui}, {Tu, Huo}, {Huo, Mu}, {Jin, Tu}, {Shui, Jin}}));
}

TEST_F(CombatTest, EquipmentDerivesItsValuesAndCosts)
{
    const ZhuangBeiItem& boots = *player.ZhuangBei.Items[0];
    EXPECT_NEAR(boots.Attribute, 445.556105419, 1e-8);
    EXPECT_NEAR(boots.NextAttribute, 567.836127408, 1e-8);
    EXPECT_EQ(std::pair(boots.BigLevel, boots.SubLevel), std::pair(1, 10));

    const ZhuangBeiItem& robe = *player.ZhuangBei.Items[1];
    EXPECT_NEAR(robe.NextAttribute, 263449.290465, 1e-5);
    EXPECT_NEAR(robe.NextQiangHuaAttribute, 1.331, 1e-12);
    EXPECT_EQ(std::tuple(robe.NeedQiangHuaShi, robe.NeedDunWuEnhance, robe.NeedQiLing, robe.NeedDunWuUpgrade),
              std::tuple(98, 36, 77'660, 102));
    EXPECT_EQ(std::pair(player.ZhuangBei.MaxLevel, player.ZhuangBei.MaxQiangHuaLevel), std::pair(33, 2));
}

TEST_F(CombatTest, ANewPlayerGetsTenEmptySlots)
{
    using enum AttributeType;
    const auto slots = Restored("{}").ZhuangBei.Items;
    std::vector<AttributeType> types;
    types.reserve(slots.size());
    for (const auto& slot : slots)
        types.push_back(slot->AttributeType);
    ASSERT_THAT(types, ElementsAre(Attack, Defense, Speed, Attack, Speed, Defense, Dodge, HP, HP, Crit));
    EXPECT_EQ(slots[0]->Attribute, 0);
    EXPECT_NEAR(slots[0]->NextAttribute, 42.432602031, 1e-8);
}

}
}
