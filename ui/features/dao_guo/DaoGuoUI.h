#pragma once

#include "ui/framework/BaseUI.h"

namespace Vantrel::Client::UI
{

/// The player's dao fruits (DaoGuo), all of them or those of one dao source (DaoYuan), and the way to the dao thoughts.
class DaoGuoUI : public ReturnableUI
{
    static constexpr int AllDaoYuans = -1;

    void StartCore() override;
    void UpdateCore() override;

    void ShowSummary() const;
    void FilterDaoGuo(int daoYuan);
    std::vector<std::shared_ptr<DaoGuoItem>> GetFilteredDaoGuos() const;
    static void DaoNianButtonClick();

    int shownDaoYuan = AllDaoYuans;
};

}
