#pragma once

#include "host/ads/AdWords.h"

namespace Vantrel
{

/// One ad network's rewarded videos.
class IAdProvider
{
public:
    virtual ~IAdProvider() = default;

    /// Shows the ad that has been reported as loaded.
    virtual void Show() = 0;
    virtual void Init() = 0;
    virtual int GetPriority() const = 0;
    virtual void Load() = 0;

    /// Gets each result on the thread of the SDK's callback. Set before the first `Load`.
    AdWordCallback OnCallback;
};

}
