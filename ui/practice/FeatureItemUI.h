#pragma once

#include "ui/practice/FeatureKind.h"
#include "ui/widgets/LockableItemUI.h"

namespace Vantrel::Client::UI
{

/// The step "dataId" of a practice feature. With "hideStatus" it hides itself once it is finished.
class FeatureItemUI : public LockableItemUI
{
public:
    explicit FeatureItemUI(const FeatureKind& kind) : kind(kind) {}

    std::string GetTypeName() const override { return FeatureKind::GetFullName(kind.Item); }

private:
    void StartCore() override;
    void UpdateCore() override;

    std::string GetName() const;
    int GetCount() const;
    Number GetCost(int count) const;
    bool IsLevelTooLow(int count) const;
    void Advance();

    const FeatureKind& kind;
    Ref<const BuffFeatureData> data;
};

}
