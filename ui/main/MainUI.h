#pragma once

#include "ui/framework/BaseUI.h"
#include "ui/main/StatusPoll.h"

namespace Vantrel::Client::UI
{

/// The hub under all other screens: the character, its experience and bonuses, the level-up button and the ways on.
/// While the server runs a long task for the player, it polls for that task's status.
class MainUI : public BaseUI
{
public:
    UIShowMode GetShowMode() const override { return UIShowMode::FullScreen; }
    bool IsMain() const override { return true; }

private:
    void StartCore() override;
    void UpdateCore() override;
    void DestroyCore() override;

    void WireEntries();
    void ShowEntries() const;
    void ShowCharacter() const;
    void ShowNotices();

    // Each restarts its poll while the server runs such a task, and else stops it.
    void StartFudiStatus();
    void StartDaoHangStatus();
    void StartShouHuJinDiStatus();
    void StartQianNengStatus();
    void Poll(StatusPoll& poll, bool isRunning, std::int64_t periodMilliseconds);

    void ExpPracticed();
    void ExpChanged();
    void Upgrade();

    Ref<ProgressBarUI> progressBar;
    StatusPoll fudiCheckTimer{RequestType::SweepFudiStatus};
    StatusPoll daoHangCheckTimer{RequestType::DaoHangWuDaoStatus};
    StatusPoll shengWangCheckTimer{RequestType::GetShouHuJinDiStatus};
    StatusPoll qianNengCheckTimer{RequestType::QianNengStatus};
};

}
