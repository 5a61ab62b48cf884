/*
 * Runs a message through the client and compares the resulting player with one that was changed by
 * hand. The constructor hooks the events, dialogs and log, which are global, and their callbacks
 * append to one list, so the order of announcements is kept until TakeSeen hands the list over and
 * empties it. Check signs in twice from the same record, once for the expected player and once for
 * the one that receives the bytes. Both are then written out as text, stored fields apart from
 * derived ones.
 */
#include "tests/client/handlers/HandlerFixture.h"

#include "client/Dialogs.h"
#include "client/Global.h"
#include "client/queues/PopupMessageManager.h"
#include "data/json/Json.h"
#include "host/services/LogManager.h"
#include "host/services/MessageCenter.h"
#include "tests/support/SmallGameData.h"

#include <fmt/core.h>

namespace Vantrel::Client
{

using namespace Data;

namespace
{

// Only events named here are noticed, so a new one must be added before a case can expect it. The
// pieces join into one string that is split at spaces: without the space at the end of a line, two
// names would fuse.
constexpr char EventNames[] =
    "ActiveTianFuStatusChanged AutoPractice AutoRongHeStatus AutoZhuZaoStatus BATTLE BenMing Body BuffChanged "
    "ChangeUsername ChangeZhongZu CHENGHAOCHANGED ChongWu DaoFaChanged DaoGuoStatus DAOHANGCHANGED DAOHANGWUDAOSTATUS "
    "DaoLv DaoNianChanged DaoTu DaoXin DaoYinChanged DAOZHONGSTATUS DingZhiChengHaoChanged "
    "DingZhiChengHaoStatusChanged DUNWUDIANCHANGED ExpChanged EXPLOREFUDI ExploreJinDi ExpTicked FuZhou GETDAOZHONG "
    "GongFa JiFenChanged JiYuanConsumed JiYuanRemoved KuiLei LianDan LianQi LiLian LOCATIONPOPULATIONS "
    "LocationZhongZuStatus Login LuDingUpgrade LunHui MIJINGSTATUSCHANGED MingGeActive MingGeBuffItemCuiLian "
    "MingGeChongZhu MingGeRongLian MingGeStatus MingHunChanged MoveDaoFa NetworkError PlayerInfo POJIESTATUS "
    "QiangHuaShiChanged QianNengChanged QianNengStatus QiDaoUpgrade QiLingChanged Ranking Register ResetPassword "
    "ResetPasswordByPwd2 ResetTianFu ResetXiangXing RETREIVEGIFT RONGHETIANDAO SaoDangQiLing SetPassword2 "
    "ShengWangChanged ShengYanChanged ShiDaoBuffChanged ShopUpdated ShouHuJinDiStatusChanged Soul SWEEPFUDI "
    "SWEEPFUDISTATUS SweepJinDi TianFuDianChanged TiaoZhanJinDi TiaoZhanQiLing UpgradeDaoFa UpgradeDaoGuo "
    "UpgradeDaoShu UpgradePlayer UpgradeTianFu UpgradeXiangXing WenDaoStatus WorldBossInfo WorldBossLogs "
    "WorldBossRewards XianYuanChanged XunDaoStatus YuanLiChanged ZhenFa ZhuangBeiChaned ZhuanSheng ZhuZaoMingGe ZiZhi "
    "ZongMen";

std::string ShortenMarkup(std::string text)
{
    // Only the colours with ids 1 to 7 are shortened. Another one stays written out, as in
    // "<color=#F6C30D>相性1</>", though its closing tag is shortened too.
    for (int id = 1; id <= 7; ++id)
        text = Replace(text, "<color=" + Helper::GetColorById(id) + ">", fmt::format("<{}>", id));
    return Replace(text, "</color>", "</>");
}

/// The stored fields, one to a line.
std::string DescribeStored(const Player& player)
{
    // One field to a line lets a failed comparison point at the field that differs. Commas inside
    // texts are split as well, which does no harm as both players are treated alike.
    return Replace(ToJson(player), ",", "\n");
}

/// A derived value of each part that a handler has to keep up to date, one to a line.
std::string DescribeDerived(const Player& p)
{
    std::string text;
    const auto add = [&](std::string_view part, const auto&... values) {
        text += part;
        ((text += " " + FormatArgument(values).Value), ...);
        text += "\n";
    };
    add("Exp", p.Exp.Speed.ToDouble(), p.Exp.UpgradeExp.ToDouble(), p.Exp.SpeedBuffString, p.TimeBuff);
    add("Changes", p.ChangeNameCount, p.ChangeZhongZuCount);
    add("Titles", p.ChengHao.Buff, p.DingZhiChengHao.Buff, p.YuanLi.Used);
    add("Amounts", p.DaoXin.TotalCount, p.DaoXin.DaDaoProgress, p.XianYuan.Total, p.DaoYin.Total);
    add("DaoGuo", p.DaoGuo.DaoGuoSummary, p.DaoGuo.DaoGuoCount, p.DaoGuo.DaoNianCount,
        Join(p.DaoGuo.DaoLingInfoItems, " "));
    add("MingGe", p.MingGe.TotalBuffStrings, p.MingGe.MingHunCount);
    add("GongFa", p.GongFa.UsedShengYanCount, p.ShenHun.TaskCountConfig.SweepFuDi);
    add("Equipment", p.Equipment.NeedDunWuDian, p.Equipment.LuDingNeedQiLing, p.ZhuangBei.MaxLevel,
        p.ZhuangBei.MaxQiangHuaLevel);
    add("JinDi", p.JinDi.TaotalTiaoZhanCount);
    for (const auto* feature : p.GetFeatures())
        add("Feature", p.TotalBuffsString.at(feature->FeatureType));
    for (const auto& land : p.XianYuan.Items)
        add("Land", land->Name, land->SubItems);
    for (const auto& technique : p.GongFa.DaoFaItems)
        add("DaoFa", technique->Name, technique->TotalLevel);
    for (const auto& talent : p.TianFu.Items)
        add("TianFu", talent->Buff);
    for (const auto& affinity : p.XiangXing.Items)
        add("XiangXing", affinity->PrimaryBuff);
    for (const auto& race : p.ShengWang.Items)
        add("ShengWang", race->ShengWangValue);
    return text;
}

}

HandlerFixture::HandlerFixture()
{
    auto& data = Testing::LoadSmallGameData();
    // Index 7 holds location 8. These edits have to come before SignIn, so that the first player
    // is restored with them.
    data.Locations[7].UnitLevel = 1;
    data.Locations[7].UnitName = "灵石";
    for (auto& daoXin : data.DaoXins)
        daoXin.ColorId = 3;
    // A warning's red is fixed, so this tells the two apart.
    Colors::Red = "#EE0000";

    for (const auto& event : Split(EventNames, " "))
        Listen(event);
    Dialogs::ShowRewards = [this](const std::string& title, const std::string& rewards) {
        seen.push_back(title + ": " + rewards);
    };
    Dialogs::ShowPopup = [this](const std::string& message, const std::string& color, int) {
        // An unlisted colour makes at() throw, so it can't pass unnoticed. Colors::Red must differ
        // from "#FF0000", or the two would share a key and only one kind would remain.
        const std::map<std::string, std::string> kinds = {
            {Colors::Green, "green"}, {Colors::Red, "red"}, {"#FF0000", "warning"}, {"", "popup"}};
        seen.push_back(kinds.at(color) + ": " + message);
    };
    LogManager::SetObserver([this](const std::string& line) {
        Log.push_back(line);
        seen.push_back(line.starts_with("Message ") ? "failed" : line);
    });
    // The test's body has not run yet, so this first player is signed in without any preparation.
    SignIn();
}

HandlerFixture::~HandlerFixture()
{
    // The callbacks hold a pointer to this fixture and must be gone before it is.
    LogManager::SetObserver({});
    MessageCenter::ClearALLMsgListener();
    Dialogs::ShowRewards = {};
    Dialogs::ShowPopup = {};
}

void HandlerFixture::Listen(const std::string& event)
{
    MessageCenter::AddMsgListener(event, [this, event](const std::any& payload) {
        // An event's payload decides its form: none gives "DaoXin", an int gives
        // "SaoDangQiLing(5)", and anything else counts as a record and replaces the one kept for
        // LastRecord.
        if (!payload.has_value())
            seen.push_back(event);
        else if (const int* number = std::any_cast<int>(&payload))
            seen.push_back(fmt::format("{}({})", event, *number));
        else
        {
            seen.push_back(event + "(record)");
            lastRecord = payload;
        }
    });
}

void HandlerFixture::SignIn() const
{
    // Parsing the record again makes a separate player, so one kept from an earlier sign-in is not
    // touched. The preparation runs before Restore because the derived values must follow from it.
    Global::Player = std::make_shared<Player>(FromJson<Player>(Testing::LateGameRecord));
    given(*Global::Player);
    Global::Player->Restore();
}

std::vector<std::string> HandlerFixture::TakeSeen()
{
    Frame();
    if (Shows("TextMessage"))
    {
        seen.push_back("dialog: " + TextOf("TextMessage"));
        EXPECT_FALSE(Shows("ButtonNo"));
        Pilot::Click("ButtonYes");
    }
    // Queued popups are let out last, so they stand behind the events in the list even if they
    // were queued first.
    PopupMessageManager::ProcessMessages();
    for (auto& line : seen)
        line = ShortenMarkup(line);
    return std::exchange(seen, {});
}

void HandlerFixture::Check(std::initializer_list<HandlerCase> cases)
{
    for (const auto& row : cases)
    {
        // Place was taken where the row was written, so a failure points to the row and not to
        // this loop.
        const testing::ScopedTrace trace(row.Place.file_name(), static_cast<int>(row.Place.line()), "in this case");
        SignIn();
        // This pointer keeps the expected player alive when the second SignIn puts another one
        // into Global::Player.
        const auto expected = Global::Player;
        row.Change(*expected);
        expected->Restore();

        SignIn();
        NetworkManager::Receive(row.Bytes);

        // Log is not emptied between cases, so the line printed with a failure may stem from an
        // earlier one.
        EXPECT_EQ(TakeSeen(), row.Seen) << (Log.empty() ? "" : Log.back());
        EXPECT_EQ(DescribeStored(*Global::Player), DescribeStored(*expected));
        EXPECT_EQ(DescribeDerived(*Global::Player), DescribeDerived(*expected));
    }
}

}
