/*
 * Turns JSON templates and scene files into live objects and copies live subtrees. The work is
 * done in two passes: the first creates the objects, attaches their components and notes what is
 * to be bound, and the second calls Bind on those components once the whole tree exists, so a
 * reference may point at an object that comes later. BuildObject and BindAll serve templates and
 * scenes, while CloneTree and the Binder's save and clone modes serve copies. If either pass
 * throws, the partial tree is discarded and the exception goes on to the caller.
 */
#include "engine/core/Serialization.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineCore.h"
#include "engine/platform/Resources.h"

#include <algorithm>
#include <unordered_map>

// Building objects from template and scene files, and cloning live objects: the tree is made,
// every component woken, then the references bound, all or nothing.
namespace engine {

using nlohmann::json;

const std::string& Template::GetPath() const {
    // The getter returns a reference, so an empty Template needs a string that outlives the call.
    static const std::string EMPTY;
    return mData ? mData->path : EMPTY;
}

const std::string& Template::GetFileName() const {
    static const std::string EMPTY;
    return mData ? mData->file : EMPTY;
}

const json& Template::GetJson() const {
    static const json EMPTY = json::object();
    return mData ? mData->root : EMPTY;
}

Template Template::FromJson(std::string path, json root) {
    if (!root.is_object()) throw AssetLoadError(path, "", "a template must be one JSON object");
    auto data = std::make_shared<detail::TemplateData>();
    // Copied before path is moved from on the next line. Both fields get the same text here,
    // whereas LoadAssetJson adds the extension of the file it found.
    data->file = path;
    data->path = std::move(path);
    data->root = std::move(root);
    return Template(std::move(data));
}

Template LoadTemplate(std::string_view path) {
    return Template(detail::Core().GetTemplate(std::string(path)));
}

namespace detail {
namespace {

// One component waiting for its Bind call. properties points into the parsed JSON, so that
// document must outlive the binding pass; it is null when the entry has no "properties" key.
struct PendingBind {
    Component* component;
    const json* properties;
    std::string objectPath;
};

// State of one build, handed down the recursion. file is held by reference, so the name must
// outlive the context. binds grows in creation order, an object's components before those of its
// children.
struct BuildContext {
    const std::string& file;
    std::vector<PendingBind> binds;
    // Component classes a template instance is made without (exact names, registered or not).
    const std::vector<std::string>* without = nullptr;
};

// Being noreturn lets a function such as Get end in this call without returning a value.
[[noreturn]] void FailAt(const BuildContext& ctx, const std::string& where, const std::string& message) {
    throw AssetLoadError(ctx.file, where, message);
}

void CheckKeys(const BuildContext& ctx, const json& j, const std::string& where,
               std::initializer_list<const char*> allowed) {
    // Unknown keys are errors, so a misspelt "childs" fails the load instead of silently dropping
    // a subtree.
    for (auto it = j.begin(); it != j.end(); ++it) {
        bool ok = false;
        for (const char* key : allowed)
            ok = ok || it.key() == key;
        if (!ok) FailAt(ctx, where, "unknown key \"" + it.key() + "\"");
    }
}

template <class T>
T Get(const BuildContext& ctx, const json& j, const char* key, const std::string& where) {
    // A missing key and a value of the wrong type both throw inside the try, and both come out as
    // an AssetLoadError with the full place, such as "Root/A.rect.pivot".
    try {
        return j.at(key).get<T>();
    } catch (const std::exception& e) {
        FailAt(ctx, where + "." + key, std::string("bad value: ") + e.what());
    }
}

void ApplyRect(const BuildContext& ctx, RectTransform& rect, const json& j, const std::string& where) {
    if (!j.is_object()) FailAt(ctx, where, "rect must be an object");
    CheckKeys(ctx, j, where,
              {"anchorMin", "anchorMax", "pivot", "anchoredPosition", "sizeDelta", "offsetMin", "offsetMax",
               "localScale", "rotation", "localPosition"});
    // Anchors and pivot first: offsets and local position are relative to them.
    if (j.contains("anchorMin")) rect.SetAnchorMin(Get<Vector2>(ctx, j, "anchorMin", where));
    if (j.contains("anchorMax")) rect.SetAnchorMax(Get<Vector2>(ctx, j, "anchorMax", where));
    if (j.contains("pivot")) rect.SetPivot(Get<Vector2>(ctx, j, "pivot", where));
    // The setters run in this fixed order whatever the key order in the file, so where two keys
    // drive the same rect value, the later call here decides.
    if (j.contains("sizeDelta")) rect.SetSizeDelta(Get<Vector2>(ctx, j, "sizeDelta", where));
    if (j.contains("anchoredPosition"))
        rect.SetAnchoredPosition(Get<Vector2>(ctx, j, "anchoredPosition", where));
    if (j.contains("offsetMin")) rect.SetOffsetMin(Get<Vector2>(ctx, j, "offsetMin", where));
    if (j.contains("offsetMax")) rect.SetOffsetMax(Get<Vector2>(ctx, j, "offsetMax", where));
    if (j.contains("localScale")) {
        const json& s = j["localScale"];
        Vector3 scale = Get<Vector3>(ctx, j, "localScale", where);
        // A scale written as [2, 2] ends up as (2, 2, 1), whatever z the conversion filled in.
        if (s.is_array() && s.size() == 2) scale.z = 1.0f;
        rect.SetLocalScale(scale);
    }
    if (j.contains("rotation")) rect.SetRotation(Get<float>(ctx, j, "rotation", where));
    if (j.contains("localPosition")) rect.SetLocalPosition(Get<Vector3>(ctx, j, "localPosition", where));
}

// Creates the object for one JSON node and then recurses, so a parent exists before its children.
// Components are attached here but only queued in ctx.binds; BindAll gives them their properties
// later. The path grows from names, "Root" and then "Root/A", and is used in error messages.
GameObject& BuildObject(BuildContext& ctx, const json& j, GameObject* parent, const std::string& parentPath) {
    if (!j.is_object()) FailAt(ctx, parentPath, "an object must be a JSON object");
    if (!j.contains("name") || !j["name"].is_string()) {
        // A nameless object has no path of its own, so the message uses its parent's: "Root/A/?"
        // for a child of A, or just "name" at the top.
        FailAt(ctx, parentPath.empty() ? "name" : parentPath + "/?", "an object needs a \"name\" string");
    }
    std::string name = j["name"].get<std::string>();
    std::string path = parentPath.empty() ? name : parentPath + "/" + name;
    CheckKeys(ctx, j, path, {"name", "active", "rect", "components", "children"});

    GameObject& object = GameObject::Create(name, parent);
    // From here on a failure must not leave a half-built child behind the caller's back: the caller
    // discards the whole tree, which includes this object once it is attached.
    if (j.contains("active")) object.SetActive(Get<bool>(ctx, j, "active", path));
    if (j.contains("rect")) ApplyRect(ctx, object.Rect(), j["rect"], path + ".rect");
    if (j.contains("components")) {
        const json& list = j["components"];
        if (!list.is_array()) FailAt(ctx, path + ".components", "must be an array");
        for (std::size_t i = 0; i < list.size(); ++i) {
            const json& entry = list[i];
            std::string where = path + ".components[" + std::to_string(i) + "]";
            if (!entry.is_object()) FailAt(ctx, where, "a component must be a JSON object");
            CheckKeys(ctx, entry, where, {"class", "enabled", "properties"});
            if (!entry.contains("class") || !entry["class"].is_string()) {
                FailAt(ctx, where + ".class", "a component needs a \"class\" string");
            }
            std::string className = entry["class"].get<std::string>();
            // The skip comes before the registry lookup and leaves nothing to bind, so the entry's
            // properties are not examined. A reference elsewhere in the template to the skipped
            // component fails in Resolve unless another component of the target matches.
            if (ctx.without != nullptr &&
                std::find(ctx.without->begin(), ctx.without->end(), className) != ctx.without->end()) {
                continue;
            }
            Component::Factory factory = ComponentRegistry::FactoryOf(className);
            if (factory == nullptr)
                FailAt(ctx, where + ".class", "unknown component class \"" + className + "\"");
            Component& c = Core().AttachNew(object, factory);
            if (entry.contains("enabled")) c.SetEnabled(Get<bool>(ctx, entry, "enabled", where));
            const json* props = nullptr;
            if (entry.contains("properties")) {
                props = &entry["properties"];
                if (!props->is_object()) FailAt(ctx, where + ".properties", "must be an object");
            }
            // Queued even when props is null, so that Bind still runs on a component without
            // properties.
            ctx.binds.push_back({&c, props, path});
        }
    }
    if (j.contains("children")) {
        const json& children = j["children"];
        if (!children.is_array()) FailAt(ctx, path + ".children", "must be an array");
        for (const json& child : children)
            BuildObject(ctx, child, &object, path);
    }
    return object;
}

// Resolves {"ref": "A/B", "component": "Class"} against the file's top.
class FileSource : public Binder::Source {
public:
    // A template passes its root, a scene its list of roots. FindPath dereferences the list
    // whenever the root is null, so one of the two must be given.
    FileSource(GameObject* templateRoot, const std::vector<GameObject*>* sceneRoots)
        : mTemplateRoot(templateRoot), mSceneRoots(sceneRoots) {}

    // JSON null is a valid empty reference; anything else must lead to an existing object or
    // component. The code counts on Binder::Fail not returning: target is dereferenced right after
    // its null check, and the function ends in a Fail call.
    Object* Resolve(Binder& binder, std::string_view field, const json& value) override {
        if (value.is_null()) return nullptr;
        if (!value.is_object() || !value.contains("ref") || !value["ref"].is_string()) {
            binder.Fail(field, "a reference must be {\"ref\": \"path\"} or null");
        }
        for (auto it = value.begin(); it != value.end(); ++it) {
            if (it.key() != "ref" && it.key() != "component")
                binder.Fail(field, "unknown key \"" + it.key() + "\" in a reference");
        }
        std::string path = value["ref"].get<std::string>();
        GameObject* target = FindPath(path);
        if (target == nullptr) binder.Fail(field, "reference \"" + path + "\" does not resolve");
        if (!value.contains("component")) return target;
        if (!value["component"].is_string()) binder.Fail(field, "\"component\" must be a class name");
        std::string className = value["component"].get<std::string>();
        if (!ComponentRegistry::IsRegistered(className)) {
            binder.Fail(field, "unknown component class \"" + className + "\"");
        }
        // The first matching component wins, so a reference cannot pick the second of two
        // components of the same class.
        for (int i = 0; i < target->ComponentCount(); ++i) {
            Component& c = target->GetComponentAt(i);
            if (ComponentRegistry::Matches(className, c)) return &c;
        }
        binder.Fail(field, "reference \"" + path + "\" has no " + className);
    }

private:
    GameObject* FindPath(const std::string& path) const {
        // Template paths start below the root: with root "Panel" and child "Title" the reference
        // is "Title", and an empty path means the root itself. In a scene the first segment names
        // a root, so the same object is "Panel/Title".
        if (mTemplateRoot != nullptr) return path.empty() ? mTemplateRoot : mTemplateRoot->Find(path);
        std::size_t slash = path.find('/');
        std::string first = path.substr(0, slash);
        for (GameObject* root : *mSceneRoots) {
            if (root->GetName() != first) continue;
            if (slash == std::string::npos) return root;
            // The first root with a matching name decides the result. If the rest of the path is
            // not found under it, a later root of the same name is not tried.
            return root->Find(std::string_view(path).substr(slash + 1));
        }
        return nullptr;
    }

    GameObject* mTemplateRoot;
    const std::vector<GameObject*>* mSceneRoots;
};

void BindAll(BuildContext& ctx, Binder::Source& source) {
    static const json EMPTY = json::object();
    for (const PendingBind& pending : ctx.binds) {
        // A component without properties is bound against an empty object, so the same Bind code
        // runs in both cases.
        const json& props = pending.properties != nullptr ? *pending.properties : EMPTY;
        Binder binder = Binder::ForLoad(ctx.file, pending.component->GetClassName(), props, source);
        try {
            pending.component->Bind(binder);
        } catch (const AssetLoadError&) {
            // This error already tells the file and the place, so it passes unchanged; other
            // exceptions are wrapped below with the class name and object path.
            throw;
        } catch (const std::exception& e) {
            FailAt(ctx, pending.component->GetClassName() + " on '" + pending.objectPath + "'", e.what());
        }
        // Checked after Bind, because only the Bind call shows which property names the class asks
        // for. The first name left over is reported.
        std::vector<std::string> unclaimed = binder.UnclaimedProperties();
        if (!unclaimed.empty()) {
            binder.Fail(unclaimed.front(), "unknown property (object '" + pending.objectPath + "')");
        }
    }
}

// Leads pointers from the originals to their copies. A pointer that is not in the map lies outside
// the copied set and is returned as it is. The map is held by reference and must be complete
// before the first Bind.
class CloneSource : public Binder::Source {
public:
    explicit CloneSource(const std::unordered_map<const Object*, Object*>& map) : mMap(map) {}
    Object* Resolve(Binder&, std::string_view, const json&) override { return nullptr; }
    Object* Remap(Object* original) override {
        auto it = mMap.find(original);
        return it == mMap.end() ? original : it->second;
    }

private:
    const std::unordered_map<const Object*, Object*>& mMap;
};

// The original's subtree is listed before anything is created: the copy may be placed inside the
// original itself, and must not then copy itself.
GameObject& CloneTree(const GameObject& original, GameObject* parent,
                      std::unordered_map<const Object*, Object*>& map,
                      std::vector<std::pair<Component*, Component*>>& components) {
    struct Node {
        const GameObject* original;
        int parent;
    };
    // Breadth-first list in which parent is an index into nodes, -1 for the top. If A has children
    // B and C, and B has child D, the list is A, B, C, D with parents -1, 0, 0, 1. copies is
    // filled in the same order, so a node's parent copy already exists when it is needed.
    std::vector<Node> nodes{{&original, -1}};
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        // Walked by index because nodes grows during the loop. The inner range is the original
        // object's own child vector, which a reallocation of nodes does not touch.
        for (GameObject* child : nodes[i].original->GetChildren()) {
            // Leaving out a marked child leaves out its whole subtree too, since its children are
            // then never reached.
            if (!child->IsMarkedForDestroy()) nodes.push_back({child, static_cast<int>(i)});
        }
    }
    std::vector<GameObject*> copies;
    std::vector<Component*> sources;
    for (const Node& node : nodes) {
        // The list is taken before the copy is created, so a component added to this original
        // while its copy is being built is not copied.
        sources.clear();
        for (int i = 0; i < node.original->ComponentCount(); ++i) {
            Component& source = node.original->GetComponentAt(i);
            if (!source.IsMarkedForDestroy()) sources.push_back(&source);
        }
        GameObject* under = node.parent < 0 ? parent : copies[static_cast<std::size_t>(node.parent)];
        GameObject& copy = GameObject::Create(node.original->GetName(), under);
        copies.push_back(&copy);
        map[node.original] = &copy;
        copy.Rect().CopyFrom(node.original->Rect());
        copy.SetActive(node.original->IsActiveSelf());
        for (Component* source : sources) {
            Component& c = Core().AttachNew(copy, EngineCore::FactoryOf(*source));
            c.SetEnabled(source->IsEnabled());
            map[source] = &c;
            components.emplace_back(source, &c);
        }
    }
    return *copies.front();
}

// Pairs BeginBuild with EndBuild even when an exception leaves the scope. Clone and Instantiate
// declare it before their try block, so discarding a failed tree still happens between the two
// calls.
class BuildScope {
public:
    explicit BuildScope(EngineCore& core) : mCore(core) { mCore.BeginBuild(); }
    ~BuildScope() { mCore.EndBuild(); }
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;

private:
    EngineCore& mCore;
};

} // namespace

std::shared_ptr<const TemplateData> LoadAssetJson(const std::string& path) {
    std::optional<std::string> text = Resources::LoadText(path);
    if (!text) throw AssetLoadError(path, "", "asset not found");
    auto data = std::make_shared<TemplateData>();
    data->path = path;
    std::optional<std::filesystem::path> file = Resources::Find(path);
    // path comes without an extension, so "ui/menu" found as a .json file gives "ui/menu.json",
    // the name that error messages use.
    data->file = file ? path + file->extension().string() : path;
    try {
        data->root = json::parse(*text);
    } catch (const json::parse_error& e) {
        throw AssetLoadError(data->file, "", std::string("invalid JSON: ") + e.what());
    }
    if (!data->root.is_object()) throw AssetLoadError(data->file, "", "the file must hold one JSON object");
    return data;
}

// Builds each entry of "objects" without a parent, which makes it a root, and binds only after the
// last one, so roots can refer to each other in either direction.
void BuildScene(const TemplateData& data) {
    EngineCore& core = Core();
    BuildContext ctx{data.file, {}};
    const json& root = data.root;
    std::vector<GameObject*> built;
    try {
        CheckKeys(ctx, root, "", {"objects"});
        if (!root.contains("objects") || !root["objects"].is_array()) {
            FailAt(ctx, "objects", "a scene needs an \"objects\" array");
        }
        for (const json& j : root["objects"]) {
            std::size_t before = core.mActiveScene->roots.size();
            try {
                built.push_back(&BuildObject(ctx, j, nullptr, ""));
            } catch (...) {
                // BuildObject can throw after creating its root but before returning it. A longer
                // root list shows that this happened, and adding the last root to built lets the
                // outer catch discard it with the others.
                if (core.mActiveScene->roots.size() > before)
                    built.push_back(core.mActiveScene->roots.back());
                throw;
            }
        }
        FileSource source(nullptr, &built);
        BindAll(ctx, source);
    } catch (...) {
        for (GameObject* o : built)
            core.Discard(*o);
        throw;
    }
}

Component& EngineCore::AttachNew(GameObject& object, Component::Factory factory) {
    std::unique_ptr<Component> c = factory();
    // Taken before ownership moves into Attach. The reference stays good because only the
    // unique_ptr moves, not the component.
    Component& ref = *c;
    Attach(object, std::move(c), factory);
    return ref;
}

GameObject& EngineCore::Clone(const GameObject& original, GameObject* parent) {
    BuildScope scope(*this);
    std::unordered_map<const Object*, Object*> map;
    std::vector<std::pair<Component*, Component*>> components;
    // Despite its name, this counts the copy's future siblings: the children of parent, or the
    // active scene's roots when parent is null.
    std::size_t rootsBefore = parent == nullptr ? mActiveScene->roots.size() : parent->mChildren.size();
    GameObject* copy = nullptr;
    try {
        copy = &CloneTree(original, parent, map, components);
        CloneSource source(map);
        for (auto& [from, to] : components) {
            // Bind runs twice per pair, first on the original to fill saved, then on the copy to
            // read it back with references going through source. Members that a class leaves out
            // of its Bind are therefore not carried over here.
            Binder::Saved saved;
            Binder save = Binder::ForSave(saved);
            from->Bind(save);
            Binder load = Binder::ForClone(saved, source);
            to->Bind(load);
        }
    } catch (...) {
        // copy is still null when CloneTree itself threw. If the sibling list has grown, its last
        // entry is taken as the top of the partial copy.
        if (copy == nullptr) {
            auto& siblings = parent == nullptr ? mActiveScene->roots : parent->mChildren;
            if (siblings.size() > rootsBefore) copy = siblings.back();
        }
        if (copy != nullptr) Discard(*copy);
        throw;
    }
    return *copy;
}

} // namespace detail

GameObject& Instantiate(const Template& tmpl, GameObject* parent) {
    static const std::vector<std::string> NONE;
    return Instantiate(tmpl, parent, NONE);
}

GameObject& Instantiate(const Template& tmpl, GameObject* parent,
                        const std::vector<std::string>& withoutClasses) {
    if (!tmpl.IsValid()) throw ArgumentError("Instantiate of an empty template");
    detail::EngineCore& core = detail::Core();
    detail::BuildScope scope(core);
    detail::BuildContext ctx{tmpl.GetFileName(), {}, &withoutClasses};
    // Only read here: its size before the build and its last entry after a failure reveal a root
    // that BuildObject created but did not return.
    auto& siblings = parent == nullptr ? core.mActiveScene->roots
                                       : const_cast<std::vector<GameObject*>&>(parent->GetChildren());
    std::size_t before = siblings.size();
    GameObject* root = nullptr;
    try {
        root = &detail::BuildObject(ctx, tmpl.GetJson(), parent, "");
        detail::FileSource source(root, nullptr);
        detail::BindAll(ctx, source);
    } catch (...) {
        if (root == nullptr && siblings.size() > before) root = siblings.back();
        if (root != nullptr) core.Discard(*root);
        throw;
    }
    if (parent != nullptr) {
        // The template's own local position is the one it has as a child of the reference canvas
        // (pivot at the canvas centre), the space templates are laid out in.
        RectTransform& rect = root->Rect();
        Vector2 canvas{CANVAS_WIDTH, CANVAS_HEIGHT};
        // Worked per axis: with both anchors at 1 on a canvas 1000 wide, reference is 1, and an
        // anchored position of -40 gives -500 + 1000 - 40 = 460 from the canvas centre.
        Vector2 reference = Vector2::Lerp(rect.GetAnchorMin(), rect.GetAnchorMax(), rect.GetPivot());
        Vector2 templatePosition =
            canvas * -0.5f + Vector2::Scale(reference, canvas) + rect.GetAnchoredPosition();
        Vector2 offsetMin = rect.GetOffsetMin();
        Vector2 offsetMax = rect.GetOffsetMax();
        Vector3 scale = rect.GetLocalScale();
        float z = rect.GetLocalPosition().z;
        rect.SetOffsetMin(offsetMin);
        rect.SetOffsetMax(offsetMax);
        rect.SetLocalScale(scale);
        // Set last so that the offsets written above cannot override the position; z is the value
        // read before the setters ran.
        rect.SetLocalPosition({templatePosition, z});
    }
    return *root;
}

} // namespace engine
