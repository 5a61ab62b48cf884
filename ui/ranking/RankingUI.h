#pragma once

#include "data/messages/RankType.h"
#include "data/messages/Responses.h"
#include "ui/framework/BaseUI.h"

namespace Vantrel::Client::UI
{

/// The server's ranking lists, one at a time.
class RankingUI : public ReturnableUI
{
    void StartCore() override;
    void UpdateCore() override;
    void Ask(RankType type);

    /// The list last asked for.
    RankType rankType{};
    /// An answer that has yet to be shown.
    Ref<const RankingResponseModel> response;
};

}
