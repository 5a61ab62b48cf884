#pragma once

#include "ui/widgets/GanWuUI.h"

namespace Vantrel::Client::UI
{

/// The secret realm (MiJing): meditation, spending insight, the secret practice (MiXiu) of a reborn player, and the
/// forbidden lands that were challenged.
class MiJingUI : public GanWuUI
{
    void StartCore() override;
    void UpdateCore() override;

    void FillContent();
    void ShowTime(double seconds) const;
    void UpdateTime();
    void AutoPracticeCallBack();
    static void MiXiuClick();
    static void JinDiClick();
};

}
