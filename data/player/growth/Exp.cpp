/*
 * Derives the experience needed and the speed of gaining it from the level.
 */
#include "data/player/growth/Exp.h"

#include "data/core/Arithmetic.h"
#include "data/core/Lookup.h"
#include "data/tables/GameData.h"

namespace Vantrel::Data
{

Exp::Exp(int level, double currentExp, double maxExp) : CurrentExp(currentExp), Level(level), UpgradeExp(maxExp) {}

void Exp::Restore()
{
    // Levels count from 1 and rows from 0.
    UpgradeExp = GetAt(GameData::Instance.Levels, Subtract(Level, 1)).UpgradeExp;
    Speed = Number(Level * 80.0 + 160);
    // A factor of zero counts as not set and leaves the base speed, 960 at level 10, instead of
    // wiping it out.
    if (SpeedBuff.BaseValue != 0)
        Speed = Speed * SpeedBuff;
}

}
