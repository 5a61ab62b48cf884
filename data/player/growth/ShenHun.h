#pragma once

#include "data/player/growth/TaskCountConfig.h"

namespace Vantrel::Data
{

/// The task slots that the soul dao art opens.
struct ShenHun
{
    /// The level of the art.
    int Count = 0;
    Data::TaskCountConfig TaskCountConfig;

    void Restore();
};

}
