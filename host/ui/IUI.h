#pragma once

#include "engine/scene/Node.h"

namespace Vantrel
{

/// The host places all three the same way.
enum class UIShowMode
{
    Normal,
    FullScreen,
    Popup,
};

enum class UIHideMode
{
    /// Deactivated, and still updated.
    Hide,
    /// Destroyed, and dropped from the list of shown screens.
    Destory,
};

/// A screen of the client logic, as the host sees it.
class IUI
{
public:
    virtual ~IUI() = default;

    /// Called once, after the scene object is set.
    virtual void Start() = 0;
    /// Called in every frame while the screen is shown.
    virtual void Update() = 0;
    virtual void Destroy() = 0;
    virtual void SetSceneObject(const Engine::Node& sceneObject) = 0;
    virtual Engine::Node GetSceneObject() const = 0;
    virtual bool IsMain() const = 0;
    virtual UIShowMode GetShowMode() const = 0;
    virtual UIHideMode GetHideMode() const = 0;

    /// The same for a screen and for an adaptor that stands for it.
    virtual const IUI* GetIdentity() const { return this; }
};

}
