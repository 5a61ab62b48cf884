/*
 * Builds the texts that name a technique: its name with its stage, and its status, which the
 * affinity decides within the hindering and the supporting kind.
 */
#include "ui/features/dao_fa/DaoFaNames.h"

#include "ui/framework/BaseUI.h"
#include "ui/framework/Names.h"

namespace Vantrel::Client::UI::DaoFaNames
{

std::string GetName(const DaoFaItem& technique)
{
    return Names::GetStagedName(technique.Name, technique.BigLevel);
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
