#pragma once

namespace Vantrel::Data
{

/// How many timed tasks of a kind may run at once.
struct TaskCountConfig
{
    /// Sweeps of blessed lands.
    int SweepFuDi = 1;
    /// Fusions of dao hearts.
    int RongHeTianDao = 1;
    /// Comprehensions on the dao path.
    int DaoHangWuDao = 1;
    /// Castings of fate grids.
    int ZhuZaoMingGe = 1;
};

}
