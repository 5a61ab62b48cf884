/*
 * Derives the used amount from the total and the current amount.
 */
#include "data/player/account/YuanLi.h"

#include "data/core/Arithmetic.h"

namespace Vantrel::Data
{

void YuanLi::Restore()
{
    Used = Subtract(Saturate<int>(Total), Current);
}

}
