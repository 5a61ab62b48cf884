#pragma once

#include "ui/framework/BaseUI.h"

namespace Vantrel::Client::UI
{

/// Shows the "rewards" of its bag, a reward text or a plain message, under the "title".
class RewardsDialogUI : public BaseUI
{
public:
    /// One coloured line for each entry of a reward text; a text without "|" as it is. Throws for an unknown resource.
    static std::string DisplayRewards(std::string_view rewards);

private:
    void StartCore() override;
};

}
