/*
 * Keeps two process-wide indexes of component classes, one from name to factory and type test, the
 * other from exact C++ type back to name. Registration fills both, and the lookups report an
 * unknown name or type by null or false instead of throwing.
 */
#include "engine/core/ComponentRegistry.h"

#include <map>
#include <unordered_map>

namespace engine {
namespace {

struct Entry {
    ComponentRegistry::Factory factory;
    ComponentRegistry::IsA isA;
};

struct Registry {
    // The transparent comparator lets a string_view be looked up without building a string.
    std::map<std::string, Entry, std::less<>> byName;
    std::unordered_map<std::type_index, std::string> byType;
};

// Function-local so registrations from static initialisers of other files find it constructed.
Registry& GetRegistry() {
    static Registry registry;
    return registry;
}

} // namespace

void ComponentRegistry::RegisterClass(std::string name, const std::type_info& type, Factory factory,
                                      IsA isA) {
    Registry& r = GetRegistry();
    // Copies the name before the next line moves it away. Registering one class under two names
    // leaves both able to create it, but NameOf then reports the later one; reusing a name
    // replaces its earlier entry.
    r.byType[std::type_index(type)] = name;
    r.byName[std::move(name)] = Entry{factory, isA};
}

bool ComponentRegistry::IsRegistered(std::string_view name) {
    const Registry& r = GetRegistry();
    return r.byName.find(name) != r.byName.end();
}

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view name) {
    const Registry& r = GetRegistry();
    auto it = r.byName.find(name);
    if (it == r.byName.end()) return nullptr;
    return it->second.factory();
}

ComponentRegistry::Factory ComponentRegistry::FactoryOf(std::string_view name) {
    const Registry& r = GetRegistry();
    auto it = r.byName.find(name);
    return it == r.byName.end() ? nullptr : it->second.factory;
}

bool ComponentRegistry::Matches(std::string_view name, const Component& component) {
    const Registry& r = GetRegistry();
    auto it = r.byName.find(name);
    return it != r.byName.end() && it->second.isA(&component);
}

const std::string* ComponentRegistry::NameOf(const std::type_info& type) {
    const Registry& r = GetRegistry();
    auto it = r.byType.find(std::type_index(type));
    // Points into the registry itself, so the caller must not free it, and a later registration of
    // the same type changes the text.
    return it == r.byType.end() ? nullptr : &it->second;
}

std::vector<std::string> ComponentRegistry::RegisteredNames() {
    std::vector<std::string> names;
    // The map is ordered, so the names come out sorted.
    for (const auto& [name, entry] : GetRegistry().byName)
        names.push_back(name);
    return names;
}

} // namespace engine
