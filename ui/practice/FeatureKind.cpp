/*
 * Keeps the table that tells the practice features apart, and turns a step's count into words.
 * Small builders fill in the common kinds of wording, and Describe picks the text for a count from
 * them. The table is built on the first call of GetAll and lives until the program ends, so
 * screens and rows can hold references to its entries.
 */
#include "ui/practice/FeatureKind.h"

namespace Vantrel::Client::UI
{

namespace
{

constexpr char AscendFirst[] = "当前界面暂未开启此功能，请道友飞升后再尝试";

// Wraps a fixed level in a function, so that it fits the same plain pointer as FromFirstLunHui,
// which has to read its level from the game data at the time of the call.
template <int Level>
int From()
{
    return Level;
}

int FromFirstLunHui()
{
    return GetAt(GameData::Instance.LunHuis, 0).RequiredLevel;
}

// Names holds just the text for 0; Describe forms the others from the unit. The suffix is kept as
// a view, so its text must outlive the table, as a literal does.
CountWording Levels(const char* none, LevelType unit, std::string_view suffix = {})
{
    return {.Names = {none}, .Unit = unit, .Suffix = suffix};
}

/// Lists the pieces that have been made, five to a line.
CountWording Pieces(const char* none, std::initializer_list<const char*> pieces)
{
    CountWording wording{.Names = {none}, .IsGreen = true};
    std::string made;
    for (const char* piece : pieces)
    {
        // Names begins with the text for 0, so its size is 6 once five pieces are in, and the
        // sixth starts the second line. That is the only break, which suits ten pieces; an
        // eleventh would join the second line.
        if (!made.empty())
            made += wording.Names.size() == 6 ? Helper::NewLine : Helper::DotSplitter;
        made += piece;
        // Stores the whole list so far, so the count is the index: entry 2 names the first two
        // pieces.
        wording.Names.push_back(made);
    }
    return wording;
}

// Eleven texts for the counts 0 to 10: 3 reads "30%" and 10 reads as `all`.
CountWording Percentages(const char* none, const char* all)
{
    return {.Names = {none, "10%", "20%", "30%", "40%", "50%", "60%", "70%", "80%", "90%", all}};
}

}

std::string CountWording::Describe(int count, int maxCount) const
{
    // Tested first, so that a negative count never becomes an index or a level.
    if (count < 0)
        return Constant::NoLevelName;
    if (Names.empty())
        return fmt::format("{}/{}", count, maxCount);
    // A count of 0 goes on to Names, where Levels has put its one text.
    if (Unit && count > 0)
        return BaseUI::GetLevelName(count, *Unit).append(Suffix);
    // A count beyond the list gets the general text instead of reading past the end, as 11 does
    // with the eleven percentages.
    const std::string name = count < std::ssize(Names) ? GetAt(Names, count) : Constant::NoLevelName;
    return IsGreen ? Helper::GetColoredText(name, Colors::Green) : name;
}

// A kind listed without links gets two empty ones, for which FeatureUI shows no button. A link
// with a name also needs a level function, because FeatureUI calls it without a null test.
std::span<const FeatureKind> FeatureKind::GetAll()
{
    using enum LevelType;
    // clang-format off
    static const FeatureKind kinds[] = {
        {FeatureType::LianDan, "LianDanUI", "DanYaoItemUI", "ButtonLianDan", "炼丹"},
        {FeatureType::LianQi, "LianQiUI", "LianQiItemUI", "ButtonLianQi", "炼制",
         Pieces("未炼制装备", {"武器", "衣服", "鞋子", "项链", "戒指", "帽子", "披风", "护腕", "腰带", "饰品"}),
         {{{"器道", "QiDaoUI", From<ZhuangBei::ActivedLevel>}, {"装备", "ZhuangBeiUI", From<ZhuangBei::ActivedLevel>}}}},
        {FeatureType::ZiZhi, "ZiZhiUI", "ZiZhiItemUI", "ButtonZiZhi", "修炼", Levels("未具有灵根", Jie),
         {{{.Name = "天赋", .Screen = "TianFuUI", .GetRequiredLevel = From<TianFu::ActivedLevel>, .NeedsRace = true},
           {.Name = "内视", .Screen = "ShuXingUI", .GetRequiredLevel = From<1000>, .IsHidden = true}}}},
        {FeatureType::Body, "BodyUI", "BodyItemUI", "ButtonRouTi", "修炼", Levels("未修炼", Jie),
         {{{"相性", "XiangXingUI", From<XiangXing::ActivedLevel>, AscendFirst}}}},
        {FeatureType::Soul, "SoulUI", "SoulItemUI", "ButtonLingHun", "修炼", Levels("未修炼", Chong)},
        {FeatureType::GongFa, "GongFaUI", "GongFaItemUI", "ButtonGongFa", "研习", Levels("未学习此功法", Ji),
         {{{"道术", "DaoShuUI", From<GongFa::DaoShuActivedLevel>}, {"道法", "DaoFaUI", From<GongFa::DaoFaActivedLevel>}}}},
        {FeatureType::BenMing, "BenMingUI", "BenMingItemUI", "ButtonBenMing", "炼制", Levels("未炼制", Pin),
         {{{"命格", "MingGeUI", From<BenMing::MingGeActiveLevel>}}}},
        {FeatureType::ZhenFa, "ZhenFaUI", "ZhenFaItemUI", "ButtonZhenFa", "布阵", Levels("未布置此阵法", Xing)},
        {FeatureType::FuZhou, "FuZhouUI", "FuZhouItemUI", "ButtonZhiFu", "制符", Levels("未炼制此符咒", Xing, "符文")},
        {FeatureType::KuiLei, "KuiLeiUI", "KuiLeiItemUI", "ButtonKuiLei", "炼制",
         Pieces("未炼制傀儡", {"躯干", "头部", "左手", "右手", "披风", "铠甲", "帽子", "左脚", "右脚", "附灵"})},
        {FeatureType::ChongWu, "ChongWuUI", "ChongWuItemUI", "ButtonChongWu", Constant::Upgrade,
         Levels("未拥有此宠物", Jie)},
        {FeatureType::LiLian, "LiLianUI", "LiLianItemUI", "ButtonLiLian", "探索", Percentages("未探索", "已探索完毕")},
        {FeatureType::ZongMen, "ZongMenUI", "ZongMenItemUI", "ButtonZongMen", "升职",
         {.Names = {"未加入", "外门弟子", "内门弟子", "核心弟子", "真传弟子", "执事", "长老", "护法", "供奉", "掌门", "太上长老"},
          .IsGreen = true}},
        {FeatureType::DaoTu, "DaoTuUI", "DaoTuItemUI", "ButtonDaoTu", "传道", Levels("无道徒", Jie)},
        {FeatureType::DaoLv, "DaoLvUI", "DaoLvItemUI", "ButtonDaoLv", "双修", Levels("未修炼", Ci)},
        {FeatureType::ZhuanSheng, "ZhuanShengUI", "ZhuanShengItemUI", "ButtonZhuanSheng", "转生",
         Percentages("未转生", "已转生完毕"), {{{"轮回", "LunHuiUI", FromFirstLunHui, AscendFirst}}}},
    };
    // clang-format on
    return kinds;
}

// Gives the same dotted form as UIManagerAdaptor::GetTypeName, so "LianDanUI" becomes
// "Vantrel.Client.UI.LianDanUI".
std::string FeatureKind::GetFullName(std::string_view screen)
{
    return fmt::format("Vantrel.Client.UI.{}", screen);
}

}
