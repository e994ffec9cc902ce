#pragma once

#include "engine/core/Component.h"

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace engine {

// Component classes by the names scene and template files use. Registrations are global and live
// for the process (they normally run once at start-up).
class ComponentRegistry {
public:
    using Factory = std::unique_ptr<Component> (*)();
    using IsA = bool (*)(const Component*);

    template <class T>
    static void Register(std::string name) {
        static_assert(std::is_base_of_v<Component, T>, "only components can be registered");
        RegisterClass(
            std::move(name), typeid(T), []() -> std::unique_ptr<Component> { return std::make_unique<T>(); },
            [](const Component* c) { return dynamic_cast<const T*>(c) != nullptr; });
    }

    static bool IsRegistered(std::string_view name);
    // nullptr when unknown.
    static std::unique_ptr<Component> Create(std::string_view name);
    static Factory FactoryOf(std::string_view name);
    // True when the component is of the registered class `name` or derives from it.
    static bool Matches(std::string_view name, const Component& component);
    // Registered name of the exact class, or nullptr.
    static const std::string* NameOf(const std::type_info& type);
    static std::vector<std::string> RegisteredNames();

private:
    static void RegisterClass(std::string name, const std::type_info& type, Factory factory, IsA isA);
};

namespace detail {
template <class T>
struct ComponentRegistrar {
    explicit ComponentRegistrar(const char* name) { ComponentRegistry::Register<T>(name); }
};
} // namespace detail

} // namespace engine

// At namespace scope of the class's .cpp (which must be linked in: keep some other symbol of that
// file referenced, or call ComponentRegistry::Register from a start-up function instead).
#define ENGINE_REGISTER_COMPONENT(ClassName) \
    static const ::engine::detail::ComponentRegistrar<ClassName> sEngineRegistrar_##ClassName(#ClassName)
