#pragma once

namespace Vantrel::Data
{

/// The five elements: metal, wood, water, fire and earth.
enum class XiangXingType
{
    None,
    Jin,
    Mu,
    Shui,
    Huo,
    Tu
};

/// The element that this one restrains; `None` for what is no element.
XiangXingType GetRestrainedType(XiangXingType type);
/// The element that this one assists; `None` for what is no element.
XiangXingType GetAssitType(XiangXingType type);

}
