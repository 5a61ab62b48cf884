/*
 * Keeps the bonus line of one feature current, and ignores change messages that name another
 * feature.
 */
#include "ui/widgets/BuffItemUI.h"

namespace Vantrel::Client::UI
{

void BuffItemUI::StartCore()
{
    type = Get<FeatureType>("type");
    // Looking up with at() throws for a missing entry, so the feature needs one even while its
    // text is empty.
    SetActive(!player->TotalBuffsString.at(type).empty());
    OnValue(Messages::BUFF_CHANGED, [this](int changed) {
        if (FeatureType{changed} != type)
            return;
        SetActive(true);
        NeedUpdate = true;
    });
}

void BuffItemUI::UpdateCore()
{
    SetText("TextName", Constant::GetFeatureName(type));
    SetText("TextBuff", Replace(player->TotalBuffsString.at(type), Helper::NewLine, "，"));
}

}
