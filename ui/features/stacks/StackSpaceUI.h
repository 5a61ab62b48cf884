#pragma once

#include "ui/features/stacks/StackGroupUI.h"

namespace Vantrel::Client::UI
{

/// The page of the fate souls or of the dao thoughts: the space that they take, and a group for each location.
class StackSpaceUI : public ReturnableUI
{
protected:
    void ShowSpace(std::string_view noun, int used) const
    {
        const int capacity = player->GongFa.DaoShuItems.empty() ? 0 : player->GongFa.GetDaoShuBuff(GongFa::KongJian);
        SetText("TextName", fmt::format("【{}】空间【{}/{}】", noun, used, capacity));
    }

    /// Replaces the groups, in the order of their locations. Each gets its `StackList` under `key`.
    template <typename Group>
    void FillGroups(std::string_view key, const auto& stacksByLocation)
    {
        const Node list = ClearList("PanelContent/ScrollViewVertical/Viewport/Content");
        for (int id = 1; id <= std::ssize(GameData::Instance.Locations); ++id)
            if (const auto* stacks = stacksByLocation.Find(id); stacks && !stacks->empty())
                CreateChildUIFromTemplate<Group>(
                    list, {{"locationId", id}, {key, StackList(stacks->begin(), stacks->end())}});
    }
};

}
