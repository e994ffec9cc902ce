/*
 * Parses text once into a JSON tree, then copies values out of it by key into typed fields. The
 * Field overloads share Read, which finds the key and lets the Convert overload for the field's
 * type check and store the value. One flag carries the outcome: the first mismatch clears it,
 * later reads then do nothing, and Parse returns no record.
 */
#include "foundation/JsonRecordReader.h"

#include <limits>

#include <nlohmann/json.hpp>

// Defined here so that the JSON library stays out of the header.
struct JsonRecordReader::Impl {
    nlohmann::json root;
};

namespace {

using Json = nlohmann::json;

bool Convert(const Json& v, bool& out) {
    if (!v.is_boolean()) return false;
    out = v.get<bool>();
    return true;
}

template <class I>
bool ConvertInteger(const Json& v, I& out) {
    // The parser stores non-negative integers as unsigned and negative ones as signed, so both
    // forms need their own range check. For an int field 2147483648 is refused here, while 1.0 is
    // a floating-point value and fails below.
    if (v.is_number_unsigned()) {
        const auto u = v.get<uint64_t>();
        if (u > static_cast<uint64_t>(std::numeric_limits<I>::max())) return false;
        out = static_cast<I>(u);
        return true;
    }
    if (!v.is_number_integer()) return false;
    const auto i = v.get<int64_t>();
    if (i < std::numeric_limits<I>::min() || i > std::numeric_limits<I>::max()) return false;
    out = static_cast<I>(i);
    return true;
}

bool Convert(const Json& v, int& out) { return ConvertInteger(v, out); }
bool Convert(const Json& v, int64_t& out) { return ConvertInteger(v, out); }

bool Convert(const Json& v, double& out) {
    if (!v.is_number()) return false;
    out = v.get<double>();
    return true;
}

bool Convert(const Json& v, float& out) {
    double d = 0;
    if (!Convert(v, d)) return false;
    out = static_cast<float>(d);
    return true;
}

bool Convert(const Json& v, std::string& out) {
    if (!v.is_string()) return false;
    out = v.get<std::string>();
    return true;
}

template <class E>
bool Convert(const Json& v, std::vector<E>& out) {
    if (!v.is_array()) return false;
    // Filled aside and moved over at the end, so [1, "a"] read into a vector of int fails without
    // touching out.
    std::vector<E> items;
    items.reserve(v.size());
    for (const Json& element : v) {
        E item{};
        if (!Convert(element, item)) return false;
        items.push_back(std::move(item));
    }
    out = std::move(items);
    return true;
}

// Reached only for a key that is present. A JSON null is not an array, so it fails the parse
// instead of leaving the optional empty.
template <class E>
bool Convert(const Json& v, std::optional<E>& out) {
    E value{};
    if (!Convert(v, value)) return false;
    out = std::move(value);
    return true;
}

} // namespace

JsonRecordReader::JsonRecordReader(std::string_view text) : mImpl(std::make_unique<Impl>()) {
    // Invalid UTF-8 and malformed text both end here without an exception.
    mImpl->root = Json::parse(text.begin(), text.end(), nullptr, false);
    // A failed parse yields a discarded value, which is no object, so this one test also covers
    // malformed text and top-level arrays or numbers.
    mOk = mImpl->root.is_object();
}

// Must stay in this file, because unique_ptr needs the complete Impl to delete it.
JsonRecordReader::~JsonRecordReader() = default;

template <class V>
void JsonRecordReader::Read(std::string_view key, V& out) {
    if (!mOk) return;
    auto it = mImpl->root.find(std::string(key));
    if (it == mImpl->root.end()) return;
    if (!Convert(*it, out)) mOk = false;
}

void JsonRecordReader::Field(std::string_view key, bool& out) { Read(key, out); }
void JsonRecordReader::Field(std::string_view key, int& out) { Read(key, out); }
void JsonRecordReader::Field(std::string_view key, int64_t& out) { Read(key, out); }
void JsonRecordReader::Field(std::string_view key, float& out) { Read(key, out); }
void JsonRecordReader::Field(std::string_view key, double& out) { Read(key, out); }
void JsonRecordReader::Field(std::string_view key, std::string& out) { Read(key, out); }
void JsonRecordReader::Field(std::string_view key, std::vector<int>& out) { Read(key, out); }
void JsonRecordReader::Field(std::string_view key, std::vector<std::string>& out) { Read(key, out); }
void JsonRecordReader::Field(std::string_view key, std::optional<std::vector<int>>& out) { Read(key, out); }
