/*
 * Derives the four task limits from the level: level 20 gives 3, 2, 3, 2.
 */
#include "data/player/growth/ShenHun.h"

namespace Vantrel::Data
{

void ShenHun::Restore()
{
    TaskCountConfig = {
        .SweepFuDi = Count / 10 + 1,
        .RongHeTianDao = Count / 20 + 1,
        .DaoHangWuDao = Count / 10 + 1,
        .ZhuZaoMingGe = Count / 20 + 1,
    };
}

}
