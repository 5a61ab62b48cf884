#pragma once

#include "host/ui/UIManager.h"

namespace Vantrel::SceneExtensions
{

using UIManager::FindTheChildNode;

/// The component of that type on a child node, added when the node has none; null when there is no such node.
template <std::derived_from<Engine::Component> T>
T* GetChildComponet(const Engine::Node& parent, std::string_view childName)
{
    const Engine::Node child = FindTheChildNode(parent, childName);
    if (!child)
        return nullptr;
    T* component = child.GetComponent<T>();
    return component ? component : &child.AddComponent<T>();
}

/// The same below the scene object of a component.
template <std::derived_from<Engine::Component> T>
T* GetChildComponent(const Engine::Component& component, std::string_view childName)
{
    return GetChildComponet<T>(component.GetSceneObject(), childName);
}

}
