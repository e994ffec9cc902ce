/*
 * Converts enums to and from the names in a table that each enum supplies. Both directions scan
 * the same table in order, so the first entry that matches wins.
 */
#pragma once

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>
#include <utility>

namespace engine {

// Enum <-> JSON string for widget properties. Unlike NLOHMANN_JSON_SERIALIZE_ENUM, an unknown name
// is an error (the template loader reports it with the file and field) instead of a silent default.
template <class E, std::size_t N>
void EnumToJson(nlohmann::json& j, E value, const std::pair<E, const char*> (&names)[N]) {
    for (const auto& [e, name] : names) {
        if (e == value) {
            j = name;
            return;
        }
    }
    // A value with no entry in the table is written as null, which EnumFromJson then rejects
    // because it is not a string.
    j = nullptr;
}

template <class E, std::size_t N>
void EnumFromJson(const nlohmann::json& j, E& value, const std::pair<E, const char*> (&names)[N]) {
    if (!j.is_string()) {
        throw std::invalid_argument("expected a name, got " + j.dump());
    }
    const std::string text = j.get<std::string>();
    for (const auto& [e, name] : names) {
        if (text == name) {
            value = e;
            return;
        }
    }
    // Only a failed lookup gets here, with the caller's value still untouched.
    std::string known;
    for (const auto& entry : names) {
        known += known.empty() ? "" : ", ";
        known += entry.second;
    }
    throw std::invalid_argument("unknown value \"" + text + "\" (one of: " + known + ")");
}

} // namespace engine

// Use it in the namespace of the enum, where argument-dependent lookup finds the two functions.
// The table is variadic because the preprocessor splits it at the commas between its braces, and
// __VA_ARGS__ joins it again.
#define ENGINE_ENUM_JSON(EnumType, ...)                                                  \
    inline const std::pair<EnumType, const char*> ENUM_NAMES_##EnumType[] = __VA_ARGS__; \
    inline void to_json(nlohmann::json& j, EnumType v) {                                 \
        ::engine::EnumToJson(j, v, ENUM_NAMES_##EnumType);                               \
    }                                                                                    \
    inline void from_json(const nlohmann::json& j, EnumType& v) {                        \
        ::engine::EnumFromJson(j, v, ENUM_NAMES_##EnumType);                             \
    }
