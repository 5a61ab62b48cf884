#pragma once

namespace Vantrel::Client
{

/// The last three are queued like the others, but the analytics service is not told of them.
enum class AnalysisType
{
    Register = 1,
    Login,
    Upgrade,
    XianYuan,
    WatchAd,
    ResetPassword,
    ChangeDaoHao,
    LunHui,
};

/// Analytics events, queued by any thread and sent by the next screen update.
namespace AnalysisAdaptor
{

void AddEvent(AnalysisType analysisType);

/// Sends what is queued, with the figures that the player has now. An event that fails is logged and dropped. Main
/// thread only.
void ExecuteEvents();

}

}
