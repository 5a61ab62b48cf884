#pragma once

#include "data/core/Number.h"

#include <string>

namespace Vantrel::Data
{

/// The cultivation experience.
struct Exp
{
    Number CurrentExp;
    /// The level that the requirement is taken from; the handlers keep it equal to the player's.
    int Level = 0;

    /// The gain in `CommonConfig::ExpInterval` milliseconds.
    Number Speed;
    /// What the next level needs.
    Number UpgradeExp;
    /// The factor of all buffs on the speed, and their text.
    Number SpeedBuff;
    std::string SpeedBuffString;

    Exp() = default;
    Exp(int level, double currentExp, double maxExp);

    void Restore();

    static void Fields(auto& self, auto&& field)
    {
        field("CurrentExp", self.CurrentExp);
        field("Level", self.Level);
    }
};

}
