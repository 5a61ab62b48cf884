#pragma once

#include "engine/scene/Node.h"

#include <vector>

class QQmlComponent;

namespace Vantrel::Engine
{

/// A loaded QML file from which scene objects are made. It is valid for as long as the `Application` lives.
class Template
{
public:
    /// Loads a template that is part of the executable, such as "host/NormalDialog". Throws when it cannot.
    static Template LoadPackaged(const std::string& path);

    const std::string& GetName() const { return name; }

    /// A new instance without a parent; its root is named after the template.
    Node Instantiate() const;

private:
    friend class TemplateBundle;

    Template(std::string name, QQmlComponent& component) : name(std::move(name)), component(&component) {}

    std::string name;
    QQmlComponent* component;
};

/// A bundle of templates: a binary Qt resource file with one QML file for each. It stays open for as long as the
/// `Application` lives.
class TemplateBundle
{
public:
    /// Throws when the bytes are no bundle. They have to be verified: templates are code.
    explicit TemplateBundle(std::string bytes);

    std::vector<std::string> GetTemplateNames() const;

    /// Loads a template beside the main thread and then calls one of the two callbacks on the main thread.
    void LoadAsync(const std::string& name, std::function<void(const Template&)> onLoaded,
                   std::function<void(const std::string& error)> onFailed) const;

private:
    std::string root;
};

}
