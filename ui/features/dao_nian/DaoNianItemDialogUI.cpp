/*
 * Offers three ways to use up a stack of dao thoughts and sets out what each costs and yields.
 * StartCore ties every button to its validation rule and request, with a question for the two
 * conversions; UpdateCore fills one message with the figures.
 */
#include "ui/features/dao_nian/DaoNianItemDialogUI.h"

#include "data/rules/DataValidation.h"
#include "ui/features/stacks/GradeName.h"
#include "ui/framework/Names.h"

namespace Vantrel::Client::UI
{

void DaoNianItemDialogUI::StartCore()
{
    StackDialogUI::StartCore();
    const std::string name = GetGradeName(Item->Quality, "道念");
    Offer("ButtonHeDao", DataValidation::ValidateHeDao, RequestType::HeDao);
    Offer("ButtonNingDao", DataValidation::ValidateNingDao, RequestType::NingDao,
          "是否把" + name + "转换为道果？转化后道念消失，属性属性和相性随机！");
    // Below HuaLingLevel the conversion is still offered, but the question says that no spirits
    // will come of it.
    Offer("ButtonHuaLing", DataValidation::ValidateHuaLing, RequestType::HuaLing,
          YieldsSpirits() ? "是否把" + name + "转换为道灵？转化后道念消失，道灵永久无法转为道念或者道果！"
                          : "由于道念等级太低，把" + name + "转换为道灵将无法产生道灵，是否进行化灵？");
    SetText("TextName", Names::GetTianDaoName(Item->LocationId));
    ShowStack("TextDaoNian", "道念");
}

void DaoNianItemDialogUI::UpdateCore()
{
    const int quality = Item->Quality;
    const std::int64_t location = Item->LocationId;
    const std::string thoughts = DescribePicked(quality, "道念");
    // The arguments follow the template's order: merging, condensing, then turning into spirits.
    // At location 3 the last costs 2 * 3 = 6 insight points, and condensing costs
    // NingDaoNeedDunWuDian more than that.
    FormatText("TextMessage", DescribeMerged(DaoNianItem::HeDaoBaseCout, "道念"),
               DescribePicked(Add(quality, 1), "道念"),
               DescribeCost(location + DaoNianItem::NingDaoNeedXianYuan, player->XianYuan.TotalCount),
               DescribeCost(location + DaoNianItem::NingDaoNeedDaoXin, player->DaoXin.TotalCount),
               DescribeCost(2 * location + DaoNianItem::NingDaoNeedDunWuDian, player->DunWuDian), thoughts,
               DescribePicked(quality, "道果"), thoughts, DescribeCost(2 * location, player->DunWuDian),
               YieldsSpirits() ? DescribePicked(quality, "道灵") : Helper::GetColoredText("【寂寞】", Colors::Red));
}

}
