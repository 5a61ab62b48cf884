/*
 * Holds the state that the whole client shares, above all the signed-in player, and the
 * calculations that depend on that player. `InitializeData` registers the screens' templates and
 * loads the tables, which the calculations read afterwards. The functions for experience go
 * through `GetPlayer`, so they throw when nobody is signed in.
 */
#include "client/Global.h"

#include "data/core/Arithmetic.h"
#include "data/core/Error.h"
#include "data/player/Player.h"
#include "data/tables/Colors.h"
#include "data/tables/GameData.h"
#include "host/Game.h"
#include "host/services/Utility.h"
#include "host/ui/AppSetting.h"

#include <algorithm>
#include <cmath>

namespace Vantrel::Client::Global
{

using Data::Number;

// Null while nobody is signed in. Code that cannot be sure of a player must test this itself,
// since `GetPlayer` throws.
std::shared_ptr<Data::Player> Player;
std::string ServerNotice;
std::string OfflineMessage;
int DunWuDianSelected = 1;
bool InDaoXinUI = false;

namespace
{

// Screen classes are named from within "Vantrel.Client".

constexpr const char* FeatureScreens[] = {"UI.LianDanUI", "UI.LianQiUI", "UI.ZiZhiUI",   "UI.BodyUI",
                                          "UI.SoulUI",    "UI.GongFaUI", "UI.BenMingUI", "UI.ZhenFaUI",
                                          "UI.FuZhouUI",  "UI.KuiLeiUI", "UI.ChongWuUI", "UI.LiLianUI",
                                          "UI.ZongMenUI", "UI.DaoTuUI",  "UI.DaoLvUI",   "UI.ZhuanShengUI"};

// These sixteen row screens share one template, as the sixteen pages above share another, so a
// change to either template shows in all of its screens. A screen with a template of its own
// belongs in `Templates`.
constexpr const char* FeatureItemScreens[] = {
    "UI.DanYaoItemUI",  "UI.LianQiItemUI", "UI.ZiZhiItemUI",   "UI.BodyItemUI",
    "UI.SoulItemUI",    "UI.GongFaItemUI", "UI.BenMingItemUI", "UI.ZhenFaItemUI",
    "UI.FuZhouItemUI",  "UI.KuiLeiItemUI", "UI.ChongWuItemUI", "UI.LiLianItemUI",
    "UI.ZongMenItemUI", "UI.DaoTuItemUI",  "UI.DaoLvItemUI",   "UI.ZhuanShengItemUI"};

/// Every other screen, and its template's path in the bundle.
constexpr std::pair<const char*, const char*> Templates[] = {
    {"UI.MainUI", "Main"},
    {"UI.BuffItemUI", "BuffItem"},
    {"UI.LoginUI", "Login"},
    {"UI.PopupMessageUI", "PopupMessage"},
    {"UI.TabToggleUI", "Common/TabToggleButton"},
    {"UI.RewardsDialogUI", "Common/RewardsDialog"},
    {"UI.PracticeUI", "Practice/Practice"},
    {"UI.LunHuiUI", "Practice/LunHui/LunHui"},
    {"UI.LunHuiItemUI", "Practice/LunHui/LunHuiItem"},
    {"UI.TianFuUI", "Practice/ZiZhi/TianFu"},
    {"UI.TianFuItemUI", "Practice/ZiZhi/TianFuItem"},
    {"UI.XiangXingUI", "Practice/RouTi/XiangXin"},
    {"UI.XiangXingItemUI", "Practice/RouTi/XiangXinItem"},
    {"UI.XiangXingInfoUI", "Practice/RouTi/XiangXinInfo"},
    {"UI.ShuXingUI", "Practice/ZiZhi/ShuXing"},
    {"UI.DaoShuUI", "Practice/GongFa/DaoShu"},
    {"UI.DaoShuItemUI", "Practice/GongFa/DaoShuItem"},
    {"UI.DaoFaUI", "Practice/GongFa/DaoFa"},
    {"UI.DaoFaItemUI", "Practice/GongFa/DaoFaItem"},
    {"UI.ShengYanUI", "Practice/GongFa/ShengYan"},
    {"UI.ShengYanItemUI", "Practice/GongFa/ShengYanItem"},
    {"UI.ZhuangBeiUI", "Practice/LianQi/ZhuangBei"},
    {"UI.ZhuangBeiItemUI", "Practice/LianQi/ZhuangBeiItem"},
    {"UI.QiDaoUI", "Practice/LianQi/QiDao"},
    {"UI.QiDaoItemUI", "Practice/LianQi/QiDaoItem"},
    {"UI.ShiDaoUI", "ShiDao/ShiDao"},
    {"UI.WordBossUI", "ShiDao/ShiJieBoss"},
    {"UI.JiYuanUI", "ShiDao/JiYuan"},
    {"UI.JiYuanItemUI", "ShiDao/JiYuanItem"},
    {"UI.DaoXinUI", "DaoXin/DaoXin"},
    {"UI.DaoXinItemUI", "DaoXin/DaoXinItem"},
    {"UI.DaoHangUI", "DaoXin/DaoHang"},
    {"UI.DaoHangItemUI", "DaoXin/DaoHangItem"},
    {"UI.DaoGuoUI", "DaoXin/DaoGuo"},
    {"UI.DaoGuoItemUI", "DaoXin/DaoGuoItem"},
    {"UI.DaoNianUI", "DaoXin/DaoNian"},
    {"UI.DaoNianGroupUI", "DaoXin/DaoNianGroup"},
    {"UI.DaoNianItemUI", "DaoXin/DaoNianItem"},
    {"UI.DaoNianItemDialogUI", "DaoXin/DaoNianItemDialog"},
    {"UI.XianYuanUI", "XianYuan/XianYuan"},
    {"UI.XianYuanItemUI", "XianYuan/XianYuanItem"},
    {"UI.RewardUI", "XianYuan/Reward"},
    {"UI.RewardItemUI", "XianYuan/RewardItem"},
    {"UI.DaoYinUI", "XianYuan/DaoYin"},
    {"UI.DaoYinItemUI", "XianYuan/DaoYinItem"},
    {"UI.JieMianUI", "JieMian/JieMian"},
    {"UI.JieMianItemUI", "JieMian/JieMianItem"},
    {"UI.ZhongZuUI", "JieMian/ZhongZu"},
    {"UI.ZhongZuItemUI", "JieMian/ZhongZuItem"},
    {"UI.MiJingUI", "MiJing/MiJing"},
    {"MiJingItemUI", "MiJing/MiJingItem"},
    {"UI.JinDiUI", "MiJing/JinDi"},
    {"UI.JinDiItemUI", "MiJing/JinDiItem"},
    {"UI.BattleRecordUI", "Battle/BattleRecord"},
    {"BattleUnitLeftUI", "Battle/BattleUnitLeft"},
    {"BattleUnitRightUI", "Battle/BattleUnitRight"},
    {"UI.RankingUI", "Ranking"},
    {"UI.RankingItemUI", "RankingItem"},
    {"UI.ChengHaoUI", "ChengHao/ChengHao"},
    {"UI.ChengHaoItemUI", "ChengHao/ChengHaoItem"},
    {"UI.YuanLiUI", "ChengHao/YuanLi"},
    {"UI.SettingUI", "Settings/Settings"},
    {"UI.ShopUI", "Shop"},
    {"UI.MingGeUI", "Practice/BengMing/MingGe"},
    {"UI.MingGeMainItemUI", "Practice/BengMing/MingGeMainItem"},
    {"UI.MingHunUI", "Practice/BengMing/MingHun"},
    {"UI.MingHunGroupUI", "Practice/BengMing/MingHunGroup"},
    {"UI.MingHunItemUI", "Practice/BengMing/MingHunItem"},
    {"UI.MingHunItemDialogUI", "Practice/BengMing/MingHunItemDialog"},
    {"UI.MingGeContainerUI", "Practice/BengMing/MingGeContainer"},
    {"UI.MingGeItemUI", "Practice/BengMing/MingGeItem"},
    {"UI.MingGeBuffItemUI", "Practice/BengMing/MingGeBuffItem"},
};

// Maps each screen's full class name to its template's path. The key must match the class name
// exactly, for it is what a screen is looked up by.
void LoadTemplates()
{
    const std::string scope = "Vantrel.Client.";
    auto& paths = Game::AppSetting.TemplatesPath;
    // Starting from an empty map leaves no entries of an earlier call behind.
    paths.clear();
    for (const char* screen : FeatureScreens)
        paths[scope + screen] = "Practice/PracticeFeature";
    for (const char* screen : FeatureItemScreens)
        paths[scope + screen] = "Practice/PracticeFeatureItem";
    // The names carry their own "UI." because a few classes lie outside that namespace:
    // "MiJingItemUI" becomes "Vantrel.Client.MiJingItemUI", without it.
    for (const auto& [screen, path] : Templates)
        paths[scope + screen] = path;
}

}

void InitializeData()
{
    LoadTemplates();
    // `Game::GameData` holds the packed text of the tables, so it must be filled before
    // `InitializeData` is called.
    Data::GameData::Load(Game::GameData);
    Data::Colors::Load();
}

// The result is a plain reference that does not keep the player alive. Don't hold on to it across
// anything that may replace or reset `Player`.
Data::Player& GetPlayer(std::source_location place)
{
    // `place` goes into the error, so that it can point to the code that asked for the player
    // rather than to this line.
    if (!Player)
        throw Data::Error("Nobody is signed in", place);
    return *Player;
}

// Shows an amount in the unit of the player's current location, so the same number reads
// differently after the player moves on.
std::string GetExpDisplayString(const Number& number, std::string_view color)
{
    const auto& location = GetPlayer().Location();
    // A location with both fields at zero has no unit of its own, and the amount is then shown
    // undivided. The location's unit name is passed on in both cases.
    const bool hasUnit = location.UnitLevel > 0 || location.UnitPower > 0;
    const Number shown = hasUnit ? number / Number(1, location.UnitLevel, location.UnitPower) : number;
    return shown.ToUnitString(color, "【" + location.UnitName + "】", 2);
}

// The time until the player's experience covers `required` at the present speed: the missing
// amount divided by the gain per interval, rounded to whole intervals and multiplied by the
// interval's length.
std::int64_t GetExpCostSeconds(const Number& required)
{
    const auto& exp = GetPlayer().Exp;
    // Having exactly enough counts as enough. Past this test the missing amount is above zero.
    if (!(required > exp.CurrentExp))
        return 0;
    Number intervals = (required - exp.CurrentExp) / exp.Speed;
    // Only without a unit or power is `BaseValue` the plain count of intervals. In a larger number
    // it is just the leading part, where adding 1 would add far more than one interval, so those
    // stay unrounded. A count of 2.5 becomes 3, and so does a count of exactly 2; with an
    // `ExpInterval` of 5, either gives 15.
    if (intervals.UnitId == 0 && intervals.Power == 0)
        intervals.BaseValue = std::trunc(intervals.BaseValue) + 1;
    // The product stays a `Number` until the end because it can be huge. Casting a double beyond
    // the 64-bit range straight to an integer is undefined, hence `Saturate`.
    return Data::Saturate<std::int64_t>((intervals * Data::GameData::Instance.CommonConfig.ExpInterval).ToDouble());
}

std::int64_t GetRealTimestamp(std::int64_t userOfflineTimestamp)
{
    // The later of the two times wins. If the clock reads 1000 but the player went offline at
    // 1200, the result is 1200, so the time since then comes out as 0 and not as -200.
    return std::max(Utility::GetTimestamp(), userOfflineTimestamp);
}

}
