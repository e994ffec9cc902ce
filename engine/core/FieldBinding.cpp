/*
 * Converts vectors and colours to and from JSON arrays and carries component fields through a
 * Binder. The Binder's mode decides the direction: saving writes values and object references into
 * a Saved, loading reads them back from file properties or from such a Saved. References are
 * resolved through the Source when loading a file and remapped when cloning. Each property read is
 * recorded, so names that were never asked for can be listed afterwards.
 */
#include "engine/core/Serialization.h"

#include "engine/core/ComponentRegistry.h"

// The JSON forms of the engine's value types and the Binder that components walk their
// properties and references with, for loading, cloning and saving alike.
namespace engine {

using nlohmann::json;

void to_json(json& j, const Vector2& v) { j = json::array({v.x, v.y}); }

void from_json(const json& j, Vector2& v) {
    if (!j.is_array() || j.size() != 2) throw GameError("expected [x, y]");
    v = Vector2(j[0].get<float>(), j[1].get<float>());
}

void to_json(json& j, const Vector3& v) { j = json::array({v.x, v.y, v.z}); }

void from_json(const json& j, Vector3& v) {
    // Two numbers are accepted and leave z at 0, so [3, 4] becomes (3, 4, 0).
    if (!j.is_array() || (j.size() != 2 && j.size() != 3)) throw GameError("expected [x, y, z]");
    v = Vector3(j[0].get<float>(), j[1].get<float>(), j.size() == 3 ? j[2].get<float>() : 0.0f);
}

void to_json(json& j, const Color& c) { j = json::array({c.r, c.g, c.b, c.a}); }

void from_json(const json& j, Color& c) {
    if (j.is_string()) {
        const std::string& text = j.get_ref<const std::string&>();
        if (!Color::TryParseHex(text, c)) throw GameError("bad colour \"" + text + "\"");
        return;
    }
    if (!j.is_array() || (j.size() != 3 && j.size() != 4))
        throw GameError("expected [r, g, b, a] or \"#rrggbb\"");
    // Three numbers give an opaque colour, as alpha defaults to 1.
    c = Color(j[0].get<float>(), j[1].get<float>(), j[2].get<float>(),
              j.size() == 4 ? j[3].get<float>() : 1.0f);
}

// The binder keeps pointers to properties and source, so both must outlive it.
Binder Binder::ForLoad(std::string file, std::string context, const json& properties, Source& source) {
    Binder b;
    b.mMode = Mode::Load;
    b.mFile = std::move(file);
    b.mContext = std::move(context);
    b.mProps = &properties;
    b.mSource = &source;
    return b;
}

Binder Binder::ForClone(const Saved& saved, Source& source) {
    Binder b;
    b.mMode = Mode::Load;
    b.mFile = "clone";
    b.mProps = &saved.properties;
    // A set mSaved is what tells LoadRefs to remap saved pointers instead of resolving JSON.
    b.mSaved = &saved;
    b.mSource = &source;
    return b;
}

Binder Binder::ForSave(Saved& out) {
    Binder b;
    b.mMode = Mode::Save;
    b.mOut = &out;
    return b;
}

// Returns null for an absent property and otherwise claims it. The pointer leads into the caller's
// JSON.
const json* Binder::Take(std::string_view name) {
    if (mProps == nullptr || !mProps->is_object()) return nullptr;
    auto it = mProps->find(name);
    if (it == mProps->end()) return nullptr;
    mClaimed.emplace(name);
    return &*it;
}

void Binder::Json(std::string_view name, json& value) {
    if (mMode == Mode::Save) {
        mOut->properties[std::string(name)] = value;
        return;
    }
    // An absent property leaves the value as it was, so the component's default stands.
    if (const json* j = Take(name)) value = *j;
}

// No value means the field was absent, which differs from a present but empty list. For a single
// reference the result has exactly one entry when loaded from JSON.
std::optional<std::vector<Object*>> Binder::LoadRefs(std::string_view name, bool list) {
    if (mSaved != nullptr) {
        auto it = mSaved->refs.find(name);
        if (it == mSaved->refs.end()) return std::nullopt;
        std::vector<Object*> out;
        for (Object* o : it->second)
            out.push_back(o == nullptr ? nullptr : mSource->Remap(o));
        // A single reference saved with no entry still yields one null, so the caller has an
        // element to read.
        if (!list && out.empty()) out.push_back(nullptr);
        return out;
    }
    const json* j = Take(name);
    if (j == nullptr) return std::nullopt;
    std::vector<Object*> out;
    if (list) {
        if (!j->is_array()) Fail(name, "a reference list must be an array");
        for (const json& item : *j)
            out.push_back(mSource->Resolve(*this, name, item));
    } else {
        out.push_back(mSource->Resolve(*this, name, *j));
    }
    return out;
}

void Binder::SaveRefs(std::string_view name, std::vector<Object*> objects, bool list) {
    mOut->refs[std::string(name)] = std::move(objects);
}

// Throws with the location written as context.field, or the field alone when there is no context,
// as in a clone.
void Binder::Fail(std::string_view field, const std::string& message) const {
    std::string where = mContext.empty() ? std::string(field) : mContext + "." + std::string(field);
    throw AssetLoadError(mFile, where, message);
}

void Binder::FailType(std::string_view field, const Object* target, const std::type_info& wantedType) const {
    const std::string* registered = ComponentRegistry::NameOf(wantedType);
    std::string wanted = registered != nullptr ? *registered : detail::DemangledName(wantedType);
    std::string what;
    if (auto* go = dynamic_cast<const GameObject*>(target)) {
        what = "object '" + go->GetPath() + "'";
    } else if (auto* c = dynamic_cast<const Component*>(target)) {
        what = c->GetClassName() + " on '" + c->GetGameObject().GetPath() + "'";
    }
    Fail(field, "refers to " + what + ", which is not a " + wanted);
}

std::vector<std::string> Binder::UnclaimedProperties() const {
    std::vector<std::string> names;
    // Clones report nothing, since their properties come from a Saved and not from a file. For a
    // load, the answer is meaningful only after the component has bound its fields.
    if (mSaved != nullptr || mProps == nullptr || !mProps->is_object()) return names;
    for (auto it = mProps->begin(); it != mProps->end(); ++it) {
        if (mClaimed.count(it.key()) == 0) names.push_back(it.key());
    }
    return names;
}

} // namespace engine
