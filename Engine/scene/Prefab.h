#pragma once
// Prefab: instancing object trees from prefab files (content/prefabs/*.json, asset
// name = file stem) read through the engine's asset source. Tree format:
//   {"name": "Planet", "active": true, "layer": 0, "tag": "Untagged",
//    "position": [x, y, z], "rotation": degrees-about-z, "scale": [x, y, z] or s,
//    "components": [{"type": "SpriteRenderer", "sprite": "planet_01", ...}],
//    "children": [ ...trees... ]}
// Parsed files are cached by asset name; instancing is a walk of the cached tree.
// Order: the whole tree is built and every component's Deserialize runs, then the
// tree is placed under its parent, then Awake and OnEnable run (parents first).
#include "Engine/math/Vector.h"

#include <memory>
#include <string>
#include <string_view>

namespace Engine {

class GameObject;
class Properties;
class Transform;

class Prefab {
public:
    // Null (logged once per reason) when the asset is missing or malformed.
    static GameObject* Instantiate(const std::string& assetName, Transform* parent = nullptr);
    static GameObject* Instantiate(const std::string& assetName, Vector3 position, float rotation,
                                   Transform* parent = nullptr);
    // From an already parsed tree; sourceName only names it in log lines.
    static GameObject* InstantiateTree(const Properties& tree, Transform* parent, const std::string& sourceName);

    // Reads and parses into the cache; false (with error) when it cannot.
    static bool Preload(const std::string& assetName, std::string* error = nullptr);
    static bool IsCached(const std::string& assetName);
    static void Unload(const std::string& assetName);
    static void ClearCache();

private:
    friend class SceneManager;
    // Builds the tree without placing it in a scene (no callbacks yet); null on a
    // malformed node (logged).
    static std::unique_ptr<GameObject> BuildDetached(const Properties& tree, const std::string& sourceName);
    static std::unique_ptr<GameObject> BuildNode(const Properties& node, const std::string& source,
                                                 const std::string& parentPath);
};

} // namespace Engine
