#include "engine/scene/Fonts.h"

#include "engine/core/Error.h"
#include "engine/scene/Stage.h"

#include <QFontDatabase>
#include <QGuiApplication>

namespace Vantrel::Engine::Fonts
{

namespace
{

void Use(int fontId)
{
    const QStringList families = QFontDatabase::applicationFontFamilies(fontId);
    if (families.isEmpty())
        throw Error("Not a font");
    QFont font(families.front());
    // The canvas scales with the window, so glyphs must not be fitted to the pixels of one size.
    font.setHintingPreference(QFont::PreferNoHinting);
    QGuiApplication::setFont(font);
}

}

void UsePackaged(const std::string& path)
{
    Use(QFontDatabase::addApplicationFont(QString::fromStdString(":/" + path)));
}

void UseBundle(std::string bytes)
{
    // A Chinese font is some 15 MB: Qt reads it where it lies.
    const auto font = std::make_shared<const std::string>(std::move(bytes));
    Stage::Get().Keep(font);
    Use(QFontDatabase::addApplicationFontFromData(QByteArray::fromRawData(font->data(), std::ssize(*font))));
}

}
