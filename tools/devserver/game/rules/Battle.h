#pragma once

#include "tools/devserver/game/rules/Turn.h"

namespace Vantrel::DevServer
{

struct Foe
{
    std::string Name;
    /// Decides how strong it is.
    int Level = 0;
    int ZhongZuId = 0;
    /// A guard's layer or an artifact spirit's level.
    int Grade = 0;
    /// A world boss's stage.
    int Stage = 0;
};

/// The side with more hit points wins. The fight is then told by a script that has every kind of action and effect.
BattleResponseModel Fight(Turn& turn, BattleResultType type, const Foe& foe);

/// Tells the client why there is no fight.
void DeclineBattle(Turn& turn, BattleResultType reason);

}
