/*
 * Draws one technique's row and sends its moves and its switching on or off. The row keeps only
 * the technique's id, and GetTechnique looks it up again each time, so the row reads the player's
 * current list. UpdateCore limits the selector to what the free holy words allow, and JihuoClick
 * sends the number picked there.
 */
#include "ui/features/sheng_yan/ShengYanItemUI.h"

#include "data/rules/DataValidation.h"
#include "ui/features/dao_fa/DaoFaNames.h"
#include "ui/widgets/NumberSelectorUI.h"

namespace Vantrel::Client::UI
{

namespace
{

// Only the part of the status before the first splitter is shown. Without a splitter, find returns
// npos and substr keeps the whole text; an empty status adds no brackets.
std::string GetDescription(const DaoFaItem& technique)
{
    const std::string status = DaoFaNames::GetStatusName(technique);
    const std::string shortStatus = status.substr(0, status.find(Helper::DotSplitter));
    return Constant::GetDaoFaDescription(technique) + (shortStatus.empty() ? "" : "【" + shortStatus + "】");
}

}

void ShengYanItemUI::StartCore()
{
    daoFaId = GetRef<DaoFaItem>("daoFaItem")->Id;
    selector = AttachUIToChild<NumberSelectorUI>("NumberSelector");
    selector->NumberChanged = [this] { NeedUpdateUI(); };
    OnClick("ButtonUp", [this] { Move(true); });
    OnClick("ButtonDown", [this] { Move(false); });
    OnClick("ButtonAction", [this] { JihuoClick(); });
    RedrawOn(Messages::SHENGYANCHANGED);
}

void ShengYanItemUI::UpdateCore()
{
    const GongFa& gongFa = player->GongFa;
    const DaoFaItem& technique = GetTechnique();
    const int freeWords = std::max(0, Subtract(gongFa.GetDaoShuBuff(GongFa::ShengYan), gongFa.UsedShengYanCount));
    // The most uses that the free words can pay for: 12 free words at a cost of 3 allow 4. The
    // clamp above keeps the range from turning negative when more words are used than granted.
    selector->SetRange(0, Divide(freeWords, Helper::GetShengYanCost(daoFaId)));
    selector->SetActive(!technique.IsActive && technique.DaoFaType != DaoFaType::BeiDong);

    SetText("ButtonAction/Text", technique.IsActive ? Constant::Active : Constant::Inactive);
    SetText("TextName", DaoFaNames::GetName(technique));
    SetText("TextCount", technique.Level);
    SetText("TextDescription", GetDescription(technique));
    // Place 1 is the top, so it cannot go up, and the last place cannot go down.
    SetVisible("ButtonUp", !technique.IsActive && technique.OrderId > 1);
    SetVisible("ButtonDown", !technique.IsActive && technique.OrderId < gongFa.MaxShengYanOrder);
    SetText("TextUsedCount", technique.IsActive ? fmt::format("使用次数【{}】", technique.ShengYanCount) : "使用次数");
}

const DaoFaItem& ShengYanItemUI::GetTechnique() const
{
    return *GetById(player->GongFa.DaoFaItems, daoFaId);
}

void ShengYanItemUI::JihuoClick() const
{
    const int uses = selector->GetValue();
    SendIfValid(DataValidation::ValidateJiHuoDaoFa(*player, &GetTechnique(), uses), RequestType::JiHuoDaoFa, daoFaId,
                uses);
}

// The request carries a direction, 1 for up and -1 for down, not the target place.
void ShengYanItemUI::Move(bool moveUp) const
{
    SendIfValid(DataValidation::ValidateMoveDaoFa(*player, GetTechnique(), moveUp), RequestType::MoveDaoFa, daoFaId,
                moveUp ? 1 : -1);
}

}
