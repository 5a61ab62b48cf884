#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Vantrel
{

/// Each holds exactly the type that the method takes in its place.
using Parameters = std::vector<std::any>;

/// A method of the client logic that can be called by name.
struct HotfixMethod
{
    std::string Name;
    std::size_t ParameterCount = 0;
    std::function<std::any(const std::any& instance, const Parameters& parameters)> Body;

    /// A static method ignores `instance`. Throws when the parameters do not fit.
    std::any Invoke(const std::any& instance, const Parameters& parameters) const;
};

/// A type of the client logic, as its library describes it to the host.
class HotfixType
{
public:
    explicit HotfixType(std::string fullName) : FullName(std::move(fullName)) {}

    template <class Result, class... Arguments>
    HotfixType& AddStaticMethod(std::string name, Result (*method)(Arguments...))
    {
        return Add<Arguments...>(std::move(name),
                                 [method](const std::any&, const auto&... values) { return method(values...); });
    }

    /// `Self` is the class that `Create` hands its objects out as.
    template <class Result, class Self, class... Arguments>
    HotfixType& AddMethod(std::string name, Result (*method)(Self&, Arguments...))
    {
        return Add<Arguments...>(std::move(name), [method](const std::any& instance, const auto&... values) {
            return method(*std::any_cast<const std::shared_ptr<Self>&>(instance), values...);
        });
    }

    /// The method of that name and parameter count; when there is none, one that fails when it is invoked.
    HotfixMethod FindMethod(std::string_view name, std::size_t parameterCount) const;

    /// The first method of that name. Throws when there is none.
    const HotfixMethod& GetMethod(std::string_view name) const;

    /// A new object. Throws for a static class.
    std::any Instantiate() const;

    std::string FullName;
    /// Makes an object and returns a `std::shared_ptr` to it; empty for a static class.
    std::function<std::any()> Create;

private:
    template <class... Arguments>
    HotfixType& Add(std::string name, auto call)
    {
        const auto body = [call](const std::any& instance, const Parameters& parameters) {
            return Unpack<std::decay_t<Arguments>...>(call, instance, parameters,
                                                      std::index_sequence_for<Arguments...>());
        };
        methods.push_back({std::move(name), sizeof...(Arguments), body});
        return *this;
    }

    template <class... Values, std::size_t... Index>
    static std::any Unpack(const auto& call, const std::any& instance, const Parameters& parameters,
                           std::index_sequence<Index...>)
    {
        const auto run = [&] { return call(instance, Unbox<Values>(parameters, Index)...); };
        if constexpr (std::is_void_v<decltype(run())>)
        {
            run();
            return {};
        }
        else
            return run();
    }

    template <class Value>
    static const Value& Unbox(const Parameters& parameters, std::size_t index)
    {
        if constexpr (std::is_same_v<Value, std::any>)
            return parameters[index];
        else
            return std::any_cast<const Value&>(parameters[index]);
    }

    std::vector<HotfixMethod> methods;
};

}
