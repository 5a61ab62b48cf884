#pragma once

#include "host/hotfix/HotfixType.h"
#include "host/network/MessageHandler.h"
#include "host/ui/IUI.h"

// The host's faces of client-logic objects in the interpreted mode. Each looks up the object's methods once, by name
// and parameter count; an operation whose method the type lacks fails when it is called.
namespace Vantrel
{

struct UIAdaptor
{
    using HostType = IUI;

    class Adaptor : public IUI
    {
    public:
        Adaptor(const HotfixType& type, std::shared_ptr<IUI> object)
            : type(type), identity(object.get()), instance(std::move(object))
        {}

        void Start() override { Call(start); }
        void Update() override { Call(update); }
        void Destroy() override { Call(destroy); }
        void SetSceneObject(const Engine::Node& sceneObject) override { Call(setSceneObject, {sceneObject}); }
        Engine::Node GetSceneObject() const override { return std::any_cast<Engine::Node>(Call(getSceneObject)); }
        bool IsMain() const override { return std::any_cast<bool>(Call(isMain)); }
        UIShowMode GetShowMode() const override { return std::any_cast<UIShowMode>(Call(getShowMode)); }
        UIHideMode GetHideMode() const override { return std::any_cast<UIHideMode>(Call(getHideMode)); }
        const IUI* GetIdentity() const override { return identity; }

        void SetActive(bool active) { Call(setActive, {active}); }

    private:
        std::any Call(const HotfixMethod& method, const Parameters& parameters = {}) const
        {
            return method.Invoke(instance, parameters);
        }

        const HotfixType& type;
        const IUI* identity;
        std::any instance;
        HotfixMethod start = type.FindMethod("Start", 0);
        HotfixMethod update = type.FindMethod("Update", 0);
        HotfixMethod destroy = type.FindMethod("Destroy", 0);
        HotfixMethod setSceneObject = type.FindMethod("SetSceneObject", 1);
        HotfixMethod getSceneObject = type.FindMethod("GetSceneObject", 0);
        HotfixMethod setActive = type.FindMethod("SetActive", 1);
        HotfixMethod getShowMode = type.FindMethod("GetShowMode", 0);
        HotfixMethod getHideMode = type.FindMethod("GetHideMode", 0);
        HotfixMethod isMain = type.FindMethod("IsMain", 0);
    };
};

struct MessageHandlerAdaptor
{
    using HostType = Network::MessageHandler;

    class Adaptor : public Network::MessageHandler
    {
    public:
        Adaptor(const HotfixType& type, std::shared_ptr<Network::MessageHandler> object)
            : instance(std::move(object)), initializeHandlersCore(type.FindMethod("InitializeHandlersCore", 0)),
              handleMessageCore(type.FindMethod("HandleMessageCore", 3))
        {}

    protected:
        void InitializeHandlersCore() override { initializeHandlersCore.Invoke(instance, {}); }

        void HandleMessageCore(std::int16_t type, Network::ByteView bytes, const std::any& context) override
        {
            handleMessageCore.Invoke(instance, {type, bytes, context});
        }

    private:
        std::any instance;
        HotfixMethod initializeHandlersCore;
        HotfixMethod handleMessageCore;
    };
};

}
