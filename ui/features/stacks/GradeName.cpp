/*
 * Joins a grade and a noun into a coloured name; a quality without its own entry borrows the
 * colour of the last one.
 */
#include "ui/features/stacks/GradeName.h"

#include "ui/framework/BaseUI.h"

namespace Vantrel::Client::UI
{

std::string GetGradeName(int quality, std::string_view noun)
{
    const auto& grades = GameData::Instance.DaoGuos;
    const DaoGuoData* grade = FindById(grades, quality);
    const int colorId = (grade ? *grade : GetAt(grades, std::ssize(grades) - 1)).ColorId;
    return Helper::GetColoredText(BaseUI::GetLevelName(quality, LevelType::Jie).append(noun), colorId);
}

}
