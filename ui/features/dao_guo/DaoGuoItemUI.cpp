/*
 * Shows one dao fruit as a row of the list, with its attributes, its costs and the actions open to
 * it. Only the id is kept, and GetFruit finds the fruit in the player's data at every use, so a
 * redraw shows the newest state. Upgrading and activating are validated and sent at once, while
 * the actions that use up or remake a fruit go through Ask and wait for the player's consent. The
 * game data for the quality is looked up once, in StartCore, and feeds the level limit, the buff
 * and the upgrade cost.
 */
#include "ui/features/dao_guo/DaoGuoItemUI.h"

#include "data/rules/DataValidation.h"
#include "ui/features/stacks/GradeName.h"
#include "ui/framework/Names.h"

namespace Vantrel::Client::UI
{

void DaoGuoItemUI::StartCore()
{
    id = GetRef<DaoGuoItem>("daoGuo")->Id;
    WireButtons();
    RedrawOn(Messages::DAOGUOSTATUS, Messages::UPGRADE_PLAYER, Messages::UPGRADEDAOGUO);

    DaoGuoItem& fruit = GetFruit();
    fruit.Restore();
    daoGuoData = GetById(GameData::Instance.DaoGuos, fruit.Quality);
    FormatText("TextUse", Names::GetLocationName(fruit.LocationId));
    SetVisible("TextUse", true);
}

void DaoGuoItemUI::UpdateCore()
{
    const DaoGuoItem& fruit = GetFruit();
    SetText("TextName", fruit.FullName);
    SetText("ButtonUse/Text", fruit.IsActive ? Constant::Active : Constant::Inactive);

    // An active fruit can be neither dissolved nor changed. Changing also needs a quality above
    // HuaLingLevel, so whatever can be changed can also be dissolved.
    const bool canDissolve = !fruit.IsActive && player->GetLevelOrLunHuiLevel() >= DaoGuo::DaoNianActivedLevel;
    const bool canChange = canDissolve && fruit.Quality > DaoGuo::HuaLingLevel;
    SetVisible("ButtonSell", !fruit.IsActive);
    SetVisible("ButtonHuaDao", canDissolve);
    SetVisible("ButtonSuDao", canChange);
    SetVisible("ButtonYuDao", canChange);
    // Everything below reads the game data, including both text helpers, so they must not be
    // called without it.
    if (!daoGuoData)
        return;

    SetText("TextCount", fmt::format("{}/{}", fruit.Level, daoGuoData->MaxLevel));
    SetText("TextType", fmt::format("道源【{}】，克制【{}】", fruit.DaoYuan, fruit.RestrainedDaoYuan));
    SetText("TextBuff", GetDaoGuoBuffText());
    SetText("TextCost", GetUpgradeCostText());
    SetVisible("ButtonAction", fruit.Level < daoGuoData->MaxLevel);
}

void DaoGuoItemUI::WireButtons()
{
    using namespace DataValidation;
    OnClick("ButtonAction",
            [this] { SendIfValid(ValidateUpgradeDaoGuo(*player, id), RequestType::UpgradeDaoGuo, id); });
    OnClick("ButtonUse", [this] { SendIfValid(ValidateJiHuoDaoGuo(*player, id), RequestType::JiHuoDaoGuo, id); });
    OnClick("ButtonSell", [this] { Ask("是否吞噬" + GetFruit().FullName + "?", RequestType::SellDaoGuo); });
    OnClick("ButtonHuaDao", [this] {
        // Checked before asking, so that the player is not asked to confirm something that the
        // check rejects.
        if (Check(ValidateHuaDao(*player, id)))
            Ask("是否把" + GetFruit().FullName + "转换为道念？转化后道果消失！顿悟点不返回！道念不能直接转化为道果！",
                RequestType::HuaDao);
    });
    OnClick("ButtonSuDao", [this] {
        // The question is put together at the click, so it names the present price.
        if (Check(ValidateSuDao(*player, id)))
            Ask("是否消耗" + GetCostMessage(true) + "重塑" + GetFruit().FullName + "道源？重塑后道源随机生成",
                RequestType::SuDao);
    });
    OnClick("ButtonYuDao", [this] {
        if (Check(ValidateYuDao(*player, id)))
            Ask("是否消耗" + GetCostMessage(false) + "育道" + GetFruit().FullName + "属性？育道后属性随机生成",
                RequestType::YuDao);
    });
}

void DaoGuoItemUI::Ask(std::string question, RequestType type)
{
    Confirm(std::move(question), [this, type] { SendCommonRequest(type, id); });
}

DaoGuoItem& DaoGuoItemUI::GetFruit() const
{
    // The result refers to the player's own fruit, not to a copy, so a change made through it is
    // seen everywhere.
    return *GetById(player->DaoGuo.Items, id);
}

std::string DaoGuoItemUI::GetDaoGuoBuffText() const
{
    const DaoGuoItem& fruit = GetFruit();
    // A buff of 2 at level 5 with 3 from the fruit's location gives 13, and each attribute gets
    // that same value. The bonus of the dao source is only written beside it, not added in.
    const double value =
        daoGuoData->Buff * fruit.Level + GetById(GameData::Instance.DaoXins, fruit.LocationId).DaoGuoBuff;
    const int daoYuanBuff = player->DaoGuo.DaoYuanBuff;
    const std::string bonus = daoYuanBuff > 0 ? fmt::format(" (道源 +{}%)", daoYuanBuff) : "";

    std::string text;
    // Fifteen significant digits hide the noise of binary fractions: 0.1 times 3 prints as 0.3.
    for (const int type : fruit.AttributeTypes)
        text += fmt::format("{} {:.15g}%{}{}", Constant::GetAttrName(type), value, bonus, Helper::NewLine);
    return text;
}

std::string DaoGuoItemUI::GetUpgradeCostText() const
{
    const int level = GetFruit().Level;
    const int insight = daoGuoData->UpgradeDunWuConsume;
    // The share of the player's upgrade experience grows with the level: a cost of 2 at level 3
    // plus a base of 10 makes 16%, which is 800 of 5000.
    const double percent = GameData::Instance.CommonConfig.DaoGuoCost * level + daoGuoData->UpgradeExpConsume;
    std::string text = fmt::format("升级消耗\r\n{}\r\n顿悟点 {}",
                                   Global::GetExpDisplayString(player->Exp.UpgradeExp * percent / 100, Colors::Green),
                                   Helper::GetColoredText(insight, Colors::Green));
    // Devouring yields half of level times insight: level 4 at 3 points each gives 6. At level 0
    // there is nothing to give, so the lines are left out.
    if (level > 0)
        text += "\r\n吞噬获得\r\n顿悟点 " + Helper::GetColoredText(Multiply(level, insight) / 2, Colors::Green);
    return text;
}

std::string DaoGuoItemUI::GetCostMessage(bool isSuDao) const
{
    const DaoGuoItem& fruit = GetFruit();
    const auto describe = [&fruit](ResourceType resource, int base) {
        // Quality multiplies the sum of location and base: quality 4 at location 2 with a base of
        // 10 costs 48.
        return Helper::GetColoredText(Multiply(fruit.Quality, Add(fruit.LocationId, base)), Colors::Green) +
               Constant::GetResourceName(resource);
    };
    // The spirits asked for are as many as the quality and one grade below it: quality 4 takes
    // four of grade 3. The two actions differ only in the second resource.
    return Helper::GetColoredText(fruit.Quality, Colors::Green) + GetGradeName(Subtract(fruit.Quality, 1), "道灵") +
           (isSuDao ? describe(ResourceType::DaoXin, DaoNianItem::NingDaoNeedDaoXin)
                    : describe(ResourceType::XianYuan, DaoNianItem::NingDaoNeedXianYuan)) +
           describe(ResourceType::DunWuDian, DaoNianItem::NingDaoNeedDunWuDian);
}

}
