#pragma once

#include "data/core/OrderedMap.h"
#include "ui/framework/BaseUI.h"

namespace Vantrel::Client::UI
{

/// The plane (JieMian) that the player is in: its dao seeds (DaoZhong), the breakthrough (PoJie) to the next one, and
/// how many live where. It shows its template's placeholders until the first answer.
class JieMianUI : public ReturnableUI
{
    void StartCore() override;
    void UpdateCore() override;

    void ShowPoJie() const;
    void GetDaoZhongClick() const;
    void PoJieClick() const;

    /// The dao seeds that the plane holds.
    int currentDaoZhong = 0;
    bool poJie = false;
    OrderedMap<int, int> populations;
};

}
