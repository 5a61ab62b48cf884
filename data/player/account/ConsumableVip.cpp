/*
 * Works out when the VIP period ends; without an activation time `EndTimestamp` keeps its value.
 */
#include "data/player/account/ConsumableVip.h"

#include "data/core/Arithmetic.h"

namespace Vantrel::Data
{

void ConsumableVip::Restore()
{
    constexpr int MillisecondsPerDay = 86'400'000;
    if (ActivatedTimestamp > 0)
        EndTimestamp = Add(ActivatedTimestamp, Multiply(Days, MillisecondsPerDay));
}

}
