#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameError.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <nlohmann/json.hpp>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_set>
#include <vector>

// Scene and template files. A template ("Prefabs/<name>" = assets/Prefabs/<name>.json) is one
// object; a scene ("Scenes/<name>") is {"objects": [ ...root objects... ]}. An object:
//
//   {
//     "name": "ConfirmDialog",                    required
//     "active": true,                             default true
//     "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
//              "anchoredPosition": [0, 0], "sizeDelta": [0, 0],
//              "offsetMin": [20, 40], "offsetMax": [-20, -40],   applied after the two above
//              "localScale": [1, 1, 1], "rotation": 0, "localPosition": [0, 0, 0]},  all optional
//     "components": [
//       {"class": "ConfirmDialog", "enabled": true, "properties": {
//          "title": "確認", "okButton": {"ref": "Buttons/Ok", "component": "Button"},
//          "panel": {"ref": "Body"}, "tabs": [{"ref": "Tabs/A"}, {"ref": "Tabs/B"}]}}
//     ],
//     "children": [ {"name": "Body"}, ... ]
//   }
//
// Unknown keys, unknown classes, unknown properties, values of the wrong type and references that
// do not resolve are errors (AssetLoadError naming the file and the field); nothing of a failed
// instantiation is left behind.

namespace engine {

// A scene or template file could not be loaded; names the file and, when it is about one, the field.
class AssetLoadError : public GameError {
public:
    AssetLoadError(std::string file, std::string field, const std::string& message)
        : GameError(Compose(file, field, message)), mFile(std::move(file)), mField(std::move(field)) {}

    const std::string& File() const { return mFile; }
    const std::string& Field() const { return mField; }

private:
    static std::string Compose(const std::string& file, const std::string& field,
                               const std::string& message) {
        return field.empty() ? file + ": " + message : file + ": " + field + ": " + message;
    }
    std::string mFile;
    std::string mField;
};

// JSON forms: Vector2 [x, y]; Vector3 [x, y, z] (or [x, y], z = 0); Color [r, g, b, a] in 0..1
// (or [r, g, b]) or a "#rrggbb" / "#rrggbbaa" / "#rgb" string.
void to_json(nlohmann::json& j, const Vector2& v);
void from_json(const nlohmann::json& j, Vector2& v);
void to_json(nlohmann::json& j, const Vector3& v);
void from_json(const nlohmann::json& j, Vector3& v);
void to_json(nlohmann::json& j, const Color& c);
void from_json(const nlohmann::json& j, Color& c);

// The visitor a component's Bind walks its properties and reference fields with. The same Bind
// serves loading from a file, cloning and re-pointing references inside a clone.
// Properties may be of any type nlohmann::json converts (numbers, strings, bools, enums with a
// serializer, vectors, maps, nested structs with to_json/from_json, Vector2/3, Color).
// In a file a reference is {"ref": "A/B"} (an object) or {"ref": "A/B", "component": "Button"}
// (its first component of that registered class, or of a subclass), or null. The path is relative to
// the file's top: a template's root object ("" is the root itself), or a scene (first segment: a root).
class Binder {
public:
    enum class Mode { Load, Save };

    Mode GetMode() const { return mMode; }
    bool IsLoading() const { return mMode == Mode::Load; }

    template <class T>
    void Field(std::string_view name, T& value) {
        if (mMode == Mode::Save) {
            mOut->properties[std::string(name)] = value;
            return;
        }
        const nlohmann::json* j = Take(name);
        if (j == nullptr) return;
        try {
            value = j->get<T>();
        } catch (const std::exception& e) {
            Fail(name, std::string("bad value: ") + e.what());
        }
    }

    // The raw JSON of a property (for free-form nested data).
    void Json(std::string_view name, nlohmann::json& value);

    template <class T>
    void Ref(std::string_view name, T*& target) {
        if (mMode == Mode::Save) {
            SaveRefs(name, {ToObject(target)}, false);
            return;
        }
        std::optional<std::vector<Object*>> found = LoadRefs(name, false);
        if (!found) return;
        target = Cast<T>(name, found->front());
    }

    template <class T>
    void Ref(std::string_view name, engine::Ref<T>& target) {
        T* raw = target.Get();
        Ref(name, raw);
        if (mMode == Mode::Load) target = engine::Ref<T>(raw);
    }

    template <class T>
    void RefList(std::string_view name, std::vector<T*>& targets) {
        if (mMode == Mode::Save) {
            std::vector<Object*> objects;
            for (T* t : targets)
                objects.push_back(ToObject(t));
            SaveRefs(name, std::move(objects), true);
            return;
        }
        std::optional<std::vector<Object*>> found = LoadRefs(name, true);
        if (!found) return;
        targets.clear();
        for (Object* o : *found)
            targets.push_back(Cast<T>(name, o));
    }

    template <class T>
    void RefList(std::string_view name, std::vector<engine::Ref<T>>& targets) {
        std::vector<T*> raw;
        for (auto& r : targets)
            raw.push_back(r.Get());
        RefList(name, raw);
        if (mMode == Mode::Load) {
            targets.clear();
            for (T* t : raw)
                targets.emplace_back(t);
        }
    }

    // For a Bind's own checks: throws AssetLoadError naming the file and this field.
    [[noreturn]] void Fail(std::string_view field, const std::string& message) const;

    const std::string& GetFileName() const { return mFile; }

    // Engine use: a resolver maps a reference value to the object or component it names.
    struct Source {
        virtual ~Source() = default;
        virtual Object* Resolve(Binder& binder, std::string_view field, const nlohmann::json& value) = 0;
        virtual Object* Remap(Object* original) { return original; }
    };
    struct Saved {
        nlohmann::json properties = nlohmann::json::object();
        std::map<std::string, std::vector<Object*>, std::less<>> refs;
    };
    static Binder ForLoad(std::string file, std::string context, const nlohmann::json& properties,
                          Source& source);
    static Binder ForClone(const Saved& saved, Source& source);
    static Binder ForSave(Saved& out);
    // Names of loaded properties Bind never asked for (unknown or misspelt fields).
    std::vector<std::string> UnclaimedProperties() const;

private:
    Binder() = default;

    const nlohmann::json* Take(std::string_view name);
    std::optional<std::vector<Object*>> LoadRefs(std::string_view name, bool list);
    void SaveRefs(std::string_view name, std::vector<Object*> objects, bool list);
    [[noreturn]] void FailType(std::string_view field, const Object* target,
                               const std::type_info& wanted) const;

    template <class T>
    static Object* ToObject(T* target) {
        if (target == nullptr) return nullptr;
        if constexpr (std::is_base_of_v<Object, T>) {
            return const_cast<std::remove_const_t<T>*>(target);
        } else {
            return const_cast<Object*>(dynamic_cast<const Object*>(target));
        }
    }

    template <class T>
    T* Cast(std::string_view name, Object* o) const {
        if (o == nullptr) return nullptr;
        if constexpr (std::is_same_v<std::remove_const_t<T>, GameObject>) {
            if (auto* go = dynamic_cast<GameObject*>(o)) return go;
            if (auto* c = dynamic_cast<Component*>(o)) return &c->GetGameObject();
        } else {
            if (auto* c = dynamic_cast<Component*>(o)) {
                if (T* t = dynamic_cast<T*>(c)) return t;
            } else if (auto* go = dynamic_cast<GameObject*>(o)) {
                for (int i = 0; i < go->ComponentCount(); ++i) {
                    if (T* t = dynamic_cast<T*>(&go->GetComponentAt(i))) return t;
                }
            }
        }
        FailType(name, o, typeid(T));
    }

    Mode mMode = Mode::Load;
    std::string mFile;
    std::string mContext;
    const nlohmann::json* mProps = nullptr;
    const Saved* mSaved = nullptr;
    Source* mSource = nullptr;
    Saved* mOut = nullptr;
    std::unordered_set<std::string> mClaimed;
};

namespace detail {
struct TemplateData;
}

// A parsed template file, shared and cached per engine. Instantiate copies it.
class Template {
public:
    Template() = default;
    bool IsValid() const { return mData != nullptr; }
    // "Prefabs/Name" (or the name given to FromJson).
    const std::string& GetPath() const;
    // The file it was read from ("Prefabs/Name.json"), for messages.
    const std::string& GetFileName() const;
    const nlohmann::json& GetJson() const;

    // A template from JSON in memory (tests, code-made templates). Throws AssetLoadError when the
    // text is not an object tree.
    static Template FromJson(std::string path, nlohmann::json root);

private:
    friend Template LoadTemplate(std::string_view path);
    explicit Template(std::shared_ptr<const detail::TemplateData> data) : mData(std::move(data)) {}
    std::shared_ptr<const detail::TemplateData> mData;
};

// "Prefabs/<name>" reads assets/Prefabs/<name>.json; cached. Throws AssetLoadError when missing or
// malformed.
Template LoadTemplate(std::string_view path);

// Builds the template's tree under parent (nullptr: a root of the active scene), resolves its
// references and wakes it inside this call. Placing copies, in this order, offsets min and max,
// local scale and local position of the template's root. Throws AssetLoadError (nothing is left
// behind) on an unknown class, an unknown property or a reference that does not resolve.
GameObject& Instantiate(const Template& tmpl, GameObject* parent = nullptr);

// As above, made without the components whose class is one of `withoutClasses` (exact names, which
// need not be registered in this program). A template may carry two controllers for one tree, an
// ordinary one and a variant, of which each builder keeps one: the one left out is never made, so it
// never wakes, binds or starts. A reference naming a left-out class finds the kept one only when
// that one is of the named class too.
GameObject& Instantiate(const Template& tmpl, GameObject* parent,
                        const std::vector<std::string>& withoutClasses);

} // namespace engine
