/*
 * Turns QML resource files into components and makes scene items from them. A packaged template
 * loads synchronously and is cached as a named child of the QML engine, while a bundle is
 * registered under a root of its own and its templates load asynchronously. Either way the engine
 * owns the component, so a template holds a name and a plain pointer, and new instances are handed
 * to the stage.
 */
#include "engine/scene/Template.h"

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/scene/Stage.h"

#include <QDir>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QResource>

namespace Vantrel::Engine
{

namespace
{

QQmlComponent& Load(const std::string& path, QQmlComponent::CompilationMode mode)
{
    QQmlEngine& qml = Stage::Get().GetQmlEngine();
    return *new QQmlComponent(&qml, QUrl(QString::fromStdString("qrc:" + path + ".qml")), mode, &qml);
}

/// A resource file in memory, registered with Qt for as long as it lives.
class Mount
{
public:
    Mount(std::string bytes, const std::string& root) : bytes(std::move(bytes)), root(QString::fromStdString(root))
    {
        // Qt gets a pointer without a length, so a shorter buffer has to be refused before Qt
        // reads the header.
        constexpr std::size_t HeaderSize = 24;
        if (this->bytes.size() < HeaderSize || !QResource::registerResource(GetData(), this->root))
            throw Error("Not a template bundle");
    }

    ~Mount() { QResource::unregisterResource(GetData(), root); }

    // Qt keeps the address of these bytes, so a copy would unregister a buffer that was never
    // registered.
    Mount(const Mount&) = delete;
    Mount& operator=(const Mount&) = delete;

private:
    const uchar* GetData() const { return reinterpret_cast<const uchar*>(bytes.data()); }

    std::string bytes;
    QString root;
};

}

Template Template::LoadPackaged(const std::string& path)
{
    QQmlEngine& qml = Stage::Get().GetQmlEngine();
    const QString key = QString::fromStdString(path);
    // The object name serves as the cache key. A component that failed stays cached too, so asking
    // again throws again.
    auto* component = qml.findChild<QQmlComponent*>(key, Qt::FindDirectChildrenOnly);
    if (!component)
    {
        component = &Load('/' + path, QQmlComponent::PreferSynchronous);
        component->setObjectName(key);
    }
    if (!component->isReady())
        throw Error(component->errorString().toStdString());
    // "host/NormalDialog" becomes "NormalDialog". Without a slash, `rfind` gives `npos`, which
    // wraps to 0 and keeps the whole path.
    return {path.substr(path.rfind('/') + 1), *component};
}

Node Template::Instantiate() const
{
    Stage& stage = Stage::Get();
    // Owns the object until its type is checked. When creation fails the pointer is null, the cast
    // fails too, and the component's error ends up in the exception.
    std::unique_ptr<QObject> instance(component->create());
    if (!qobject_cast<QQuickItem*>(instance.get()))
        throw Error("The template " + name + " makes no item: " + component->errorString().toStdString());
    instance->setObjectName(QString::fromStdString(name));
    return stage.Adopt(*static_cast<QQuickItem*>(instance.release()));
}

TemplateBundle::TemplateBundle(std::string bytes)
{
    // The QML engine remembers templates by address, so each bundle gets an address of its own.
    static int bundleCount = 0;
    root = "/bundles/" + std::to_string(++bundleCount);
    Stage::Get().Keep(std::make_shared<Mount>(std::move(bytes), root));
}

std::vector<std::string> TemplateBundle::GetTemplateNames() const
{
    std::vector<std::string> names;
    // `QDir` wants the prefix ":" where a URL has "qrc:". The first bundle is listed from
    // ":/bundles/1".
    for (const QFileInfo& file : QDir(QString::fromStdString(':' + root)).entryInfoList({QStringLiteral("*.qml")}))
        names.push_back(file.completeBaseName().toStdString());
    return names;
}

void TemplateBundle::LoadAsync(const std::string& name, std::function<void(const Template&)> onLoaded,
                               std::function<void(const std::string&)> onFailed) const
{
    QQmlComponent& component = Load(root + '/' + name, QQmlComponent::Asynchronous);
    // Does nothing while the component is still loading, so it can be called on each change of
    // status.
    const auto report = [name, &component, onLoaded = std::move(onLoaded), onFailed = std::move(onFailed)] {
        Log::Guard([&] {
            if (component.isReady())
                onLoaded({name, component});
            else if (component.isError())
                onFailed(component.errorString().toStdString());
        });
    };
    // A component that has already finished sends no further signal, so it is reported directly.
    if (component.isLoading())
        QObject::connect(&component, &QQmlComponent::statusChanged, report);
    else
        report();
}

}
