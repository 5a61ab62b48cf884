#pragma once

#include "ui/framework/BaseUI.h"

namespace Vantrel::Client::UI
{

/// The main screen's line for the bonus of the feature "type". It stays hidden until there is a bonus.
class BuffItemUI : public BaseUI
{
    void StartCore() override;
    void UpdateCore() override;

    FeatureType type{};
};

}
