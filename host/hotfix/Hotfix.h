#pragma once

#include "host/hotfix/HotfixAssembly.h"

#include <map>
#include <typeindex>

namespace Vantrel
{

/// Loads the client logic and reaches into it by name. With `Config::IsInterpreted` on, methods are found by name and
/// parameter count and objects are handed out behind adaptors; with it off, the objects themselves are. The main thread
/// loads; after that any thread may create and invoke.
class Hotfix
{
public:
    /// Verifies and loads the library "clientDll", for the rest of the run, and its symbols too unless interpreted.
    /// Throws when it cannot; a download that is to blame is discarded.
    void LoadHotfixAssembly();

    std::vector<const HotfixType*> GetHotfixTypes() const;

    /// Loads the library and lists its types.
    void GotoHotfix();

    /// The same for client logic that is linked into the program, as it is in a test.
    void GotoHotfix(HotfixAssembly::EntryPoint entryPoint);

    /// A new object of the first type of that full name, as the host type `Face`; null when there is no such type.
    /// Throws when it is not a `Face`.
    template <class Face>
    std::shared_ptr<Face> CreateInstace(std::string_view type) const
    {
        const std::any object = CreateObject(type);
        return object.has_value() ? std::any_cast<std::shared_ptr<Face>>(object) : nullptr;
    }

    /// Runs a static method once. Throws when there is none; the method's own exception reaches the caller too.
    void Invoke(std::string_view type, std::string_view method, const Parameters& parameters = {}) const;

private:
    void Describe(HotfixAssembly::EntryPoint entryPoint);
    void InitInterpreter();

    template <class Adaptor>
    void RegisterAdaptor();

    const HotfixType* FindType(std::string_view fullName) const;
    std::any CreateObject(std::string_view fullName) const;

    HotfixAssembly assembly;
    std::vector<const HotfixType*> allTyples;
    /// By the type of the object's pointer: what puts the object behind its adaptor.
    std::map<std::type_index, std::any (*)(const HotfixType& type, const std::any& object)> adaptors;
};

namespace Game
{

inline Vantrel::Hotfix Hotfix;

template <class Face>
std::shared_ptr<Face> CreateInstace(std::string_view type)
{
    return Hotfix.CreateInstace<Face>(type);
}

inline void Invoke(std::string_view type, std::string_view method, const Parameters& parameters = {})
{
    Hotfix.Invoke(type, method, parameters);
}

}

}
