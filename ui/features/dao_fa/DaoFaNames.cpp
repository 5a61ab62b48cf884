#include "ui/features/dao_fa/DaoFaNames.h"

#include "ui/framework/BaseUI.h"

namespace Vantrel::Client::UI::DaoFaNames
{

std::string GetName(const DaoFaItem& technique)
{
    const std::string stage = BaseUI::GetLevelName(technique.BigLevel, LevelType::Jie);
    return Helper::GetColoredText(technique.Name + "【" + stage + "】", technique.BigLevel);
}

std::string GetStatusName(const DaoFaItem& technique)
{
    if (technique.DaoFaType == DaoFaType::ZhangAi)
        return Constant::GetZhangAiDaoFaType(technique.XiangXingType);
    if (technique.DaoFaType == DaoFaType::FuZhu)
        return Constant::GetFuZhuDaoFaType(technique.XiangXingType);
    return "";
}

}
