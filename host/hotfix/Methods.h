#pragma once

#include "host/hotfix/HotfixType.h"

// A method of the client logic, found once and ready to run.
namespace Vantrel
{

class IStaticMethod
{
public:
    virtual ~IStaticMethod() = default;
    virtual void Run(const Parameters& parameters) const = 0;
};

class IInstanceMethod
{
public:
    virtual ~IInstanceMethod() = default;
    virtual void Run(const Parameters& parameters) const = 0;
};

/// Found by name and parameter count.
class InterpretedStaticMethod : public IStaticMethod
{
public:
    InterpretedStaticMethod(const HotfixType& type, std::string_view name, std::size_t parameterCount)
        : method(type.FindMethod(name, parameterCount))
    {}

    void Run(const Parameters& parameters) const override { method.Invoke({}, parameters); }

private:
    HotfixMethod method;
};

/// Found by name alone.
class ReflectedStaticMethod : public IStaticMethod
{
public:
    ReflectedStaticMethod(const HotfixType& type, std::string_view name) : method(type.GetMethod(name)) {}

    void Run(const Parameters& parameters) const override { method.Invoke({}, parameters); }

private:
    HotfixMethod method;
};

/// Found by name alone, and run on an object of its own.
class ReflectedInstanceMethod : public IInstanceMethod
{
public:
    ReflectedInstanceMethod(const HotfixType& type, std::string_view name)
        : instance(type.Instantiate()), method(type.GetMethod(name))
    {}

    void Run(const Parameters& parameters) const override { method.Invoke(instance, parameters); }

private:
    std::any instance;
    HotfixMethod method;
};

}
