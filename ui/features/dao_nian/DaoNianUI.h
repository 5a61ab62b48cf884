#pragma once

#include "ui/features/stacks/StackSpaceUI.h"

namespace Vantrel::Client::UI
{

/// The dao thoughts (DaoNian) that dao fruits have dissolved into.
class DaoNianUI : public StackSpaceUI
{
    void StartCore() override;
    void UpdateCore() override;
};

}
