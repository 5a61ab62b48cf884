#pragma once

#include "data/messages/Responses.h"
#include "ui/framework/BaseUI.h"

namespace Vantrel::Client::UI
{

/// The races (ZhongZu) of the plane, and the chief (ZuZhang) of the player's own, who can be challenged. It shows its
/// template's placeholders until the first answer.
class ZhongZuUI : public ReturnableUI
{
public:
    /// From this level on a player may join a race.
    static constexpr int ActivedLevel = 301;

private:
    void StartCore() override;
    void UpdateCore() override;

    void LocationZhongZuStatus(const LocationZhongZuResponseModel& status);
    void BattleCallback(const std::shared_ptr<const BattleResponseModel>& battle);
    void StartCooldown(std::int64_t challengedAt);
    void TiaoZhanClick() const;

    std::string zuZhang;
    /// When the chief was last challenged.
    std::int64_t tiaoZhanZuZhangTimestamp = 0;
    OrderedMap<int, int> populations;
};

}
