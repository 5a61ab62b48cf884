#pragma once

#include "ui/framework/BaseUI.h"

// The classes of the two fighters' templates. The replay embeds the templates and fills them itself.
namespace Vantrel::Client
{

class BattleUnitLeftUI : public UI::BaseUI
{
    void StartCore() override {}
};

class BattleUnitRightUI : public UI::BaseUI
{
    void StartCore() override {}
};

}
