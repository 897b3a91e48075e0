/*
 * Turns JSON object trees into GameObjects, keeping parsed trees in a process-wide cache. Both
 * Instantiate overloads fetch a tree through Load, build it with BuildDetached and hand it to
 * GameObject::PlaceBuilt; the posed overload steps in between to set the root transform. BuildNode
 * does the building, recursing through the children and logging bad entries with their path in the
 * tree. Nothing is placed until the whole tree stands, so a root that cannot be built leaves the
 * scene untouched.
 */
#include "Engine/scene/Prefab.h"

#include "Engine/app/AssetSource.h"
#include "Engine/app/Logger.h"
#include "Engine/scene/ComponentRegistry.h"
#include "Engine/scene/DataComponent.h"
#include "Engine/scene/GameObject.h"
#include "Engine/scene/Properties.h"
#include "Engine/scene/SceneManager.h"

#include <unordered_map>
#include <unordered_set>

namespace Engine {
namespace {
struct Cache {
    std::unordered_map<std::string, Properties> trees;
    std::unordered_set<std::string> failed; // logged once until the cache is cleared
};
Cache& TheCache() {
    static Cache* c = new Cache();
    return *c;
}

void Warn(const std::string& source, const std::string& path, const std::string& what) {
    Logger::Write(LogLevel::Warning, source + ": '" + path + "': " + what);
}

// The returned pointer stays good while other assets are loaded, because unordered_map does not
// move its elements on a rehash. Unload of this name or ClearCache ends its life. A failure is not
// cached: the next call reads the asset again, and fills error again, but logs nothing more for
// that name.
const Properties* Load(const std::string& assetName, std::string* error) {
    Cache& c = TheCache();
    auto it = c.trees.find(assetName);
    if (it != c.trees.end()) return &it->second;
    std::string err;
    IAssetSource* src = GetAssetSource();
    std::vector<uint8_t> bytes;
    Properties tree;
    if (!src) {
        err = "prefab '" + assetName + "': no asset source installed";
    } else if (!src->ReadBytes(assetName, bytes, &err)) {
        err = "prefab '" + assetName + "': " + (err.empty() ? "cannot be read" : err);
    } else {
        std::string perr;
        tree = Properties::Parse(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), &perr);
        // A parse failure gives a null value, so this one test catches both broken JSON and valid
        // JSON of the wrong kind. For a file holding [1] perr is empty and the message ends
        // without a reason.
        if (!tree.IsObject())
            err = "prefab '" + assetName + "' is not an object tree" + (perr.empty() ? "" : ": " + perr);
    }
    if (!err.empty()) {
        if (error) *error = err;
        if (c.failed.insert(assetName).second) Logger::Write(LogLevel::Error, err);
        return nullptr;
    }
    // A success forgets the earlier failure, so if the asset is unloaded and breaks later it is
    // logged again.
    c.failed.erase(assetName);
    return &c.trees.emplace(assetName, std::move(tree)).first->second;
}

} // namespace

std::unique_ptr<GameObject> Prefab::BuildDetached(const Properties& tree, const std::string& sourceName) {
    return BuildNode(tree, sourceName, "");
}

std::unique_ptr<GameObject> Prefab::BuildNode(const Properties& node, const std::string& source,
                                              const std::string& parentPath) {
    if (!node.IsObject()) {
        Logger::Write(LogLevel::Error,
                      source + ": an object entry under '" + parentPath + "' is not a JSON object; skipped");
        return nullptr;
    }
    std::string name = node.GetString("name", "GameObject");
    // A node "Gun" under "Ship" gets the path "Ship/Gun"; it is used for log lines and passed down
    // as the children's parentPath.
    std::string path = parentPath.empty() ? name : parentPath + "/" + name;
    auto obj = GameObject::MakeDetached(name);
    obj->m_activeSelf = node.GetBool("active", true);
    obj->SetLayer(node.GetInt("layer", 0));
    if (node.Has("tag")) obj->SetTag(node.GetString("tag", "Untagged"));
    Transform* t = obj->GetTransform();
    t->SetLocalPosition(node.GetVector3("position"));
    const Properties& rot = node["rotation"];
    // A number is the angle itself; an array or object gives its z, so 90, [0, 0, 90] and {"z":
    // 90} mean the same.
    t->SetLocalRotation(rot.IsNumber() ? rot.AsFloat() : rot.AsVector3().z);
    // Parts left out stay 1: a scale of [2, 3] becomes (2, 3, 1), while a plain 2 becomes (2, 2,
    // 2).
    t->SetLocalScale(node.GetVector3("scale", Vector3::One()));

    const Properties& comps = node["components"];
    if (!comps.IsNull() && !comps.IsArray()) Warn(source, path, "\"components\" must be an array");
    // IsArray is tested as well because Size also counts the members of an object, which would
    // otherwise be walked as entries.
    for (size_t i = 0; i < comps.Size() && comps.IsArray(); ++i) {
        const Properties& entry = comps.At(i);
        // Reading before the IsObject test is fine: a key looked up on a non-object gives the
        // shared null value, hence an empty string.
        std::string type = entry.GetString("type");
        if (!entry.IsObject() || type.empty()) {
            Warn(source, path, "component " + std::to_string(i) + " has no \"type\"; skipped");
            continue;
        }
        if (type == "Transform") continue; // the node's own fields
        std::unique_ptr<Component> c = ComponentRegistry::Create(type);
        if (!c) {
            // Keep the fields: game code may read them, and nothing in the file is lost.
            Warn(source, path, "unknown component type '" + type + "', kept as data");
            auto data = std::make_unique<DataComponent>();
            data->SetSourceType(type);
            c = std::move(data);
        }
        // Attach comes first so that Deserialize runs on a component that already has its owner.
        // Components later in the array are not attached yet at that point, so a Deserialize must
        // not count on finding them.
        Component* placed = obj->AttachComponent(std::move(c));
        placed->Deserialize(entry);
    }

    const Properties& children = node["children"];
    if (!children.IsNull() && !children.IsArray()) Warn(source, path, "\"children\" must be an array");
    for (size_t i = 0; i < children.Size() && children.IsArray(); ++i)
        if (auto child = BuildNode(children.At(i), source, path)) obj->AdoptChild(std::move(child));
    return obj;
}

GameObject* Prefab::InstantiateTree(const Properties& tree, Transform* parent, const std::string& sourceName) {
    std::unique_ptr<GameObject> owned = BuildDetached(tree, sourceName);
    if (!owned) return nullptr;
    return GameObject::PlaceBuilt(std::move(owned), parent);
}

GameObject* Prefab::Instantiate(const std::string& assetName, Transform* parent) {
    const Properties* tree = Load(assetName, nullptr);
    if (!tree) return nullptr;
    return InstantiateTree(*tree, parent, "prefab '" + assetName + "'");
}

GameObject* Prefab::Instantiate(const std::string& assetName, Vector3 position, float rotation, Transform* parent) {
    const Properties* tree = Load(assetName, nullptr);
    if (!tree) return nullptr;
    std::unique_ptr<GameObject> owned = BuildDetached(*tree, "prefab '" + assetName + "'");
    if (!owned) return nullptr;
    // Pose in world space before anything wakes up (Awake sees the final pose).
    Transform* t = owned->GetTransform();
    if (parent) {
        t->SetLocalPosition(parent->InverseTransformPoint(position));
        // World angle to local angle: for a wanted 90 under a parent at 30, the local rotation is
        // 60. The scale is left as the file gave it.
        t->SetLocalRotation(rotation - parent->Rotation());
    } else {
        t->SetLocalPosition(position);
        t->SetLocalRotation(rotation);
    }
    return GameObject::PlaceBuilt(std::move(owned), parent);
}

bool Prefab::Preload(const std::string& assetName, std::string* error) { return Load(assetName, error) != nullptr; }

bool Prefab::IsCached(const std::string& assetName) { return TheCache().trees.count(assetName) != 0; }

// Also drops the failure mark, so a name that still cannot be loaded is logged afresh. Objects
// already built from the tree are unaffected.
void Prefab::Unload(const std::string& assetName) {
    TheCache().trees.erase(assetName);
    TheCache().failed.erase(assetName);
}

void Prefab::ClearCache() {
    TheCache().trees.clear();
    TheCache().failed.clear();
}

} // namespace Engine
