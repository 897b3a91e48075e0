#pragma once
// SingletonSystem: the process-wide registry of retained plain singletons (in
// creation order) and of scene objects that must survive scene loads (by name).
// It owns neither: singletons are owned by Singleton<T>, scene objects by the
// scene; releasing destroys them through their owners.
#include <string>
#include <string_view>

namespace Engine {
class GameObject;
}

namespace GameBase {

class ISingleton;

class SingletonSystem {
public:
    static void Retain(ISingleton* singleton);
    static void Release(ISingleton* singleton); // only removes it from the list

    // Scene objects kept across scene loads, keyed by their name. Retain keeps
    // the first object of a name (and, while the application runs, moves it to
    // the scene that survives loads); Release destroys a registered one.
    static void Retain(Engine::GameObject* go);
    static void Release(Engine::GameObject* go);
    static Engine::GameObject* GetGameObject(std::string_view name); // null when missing or dead
    static bool ContainsKey(std::string_view name);

    // Destroys every retained scene object, then releases every retained
    // singleton last created first, then asks resources to unload unused assets.
    static void Release();

    // Back to the first scene: hides the main camera's object (nothing is drawn
    // from the released world), releases everything as Release() does, then loads
    // firstScene as the single scene.
    static void Restart(const std::string& firstScene = "StartMenu");

    // First retained singleton whose text form (its short type name) is `name`.
    static ISingleton* GetSingleton(std::string_view name);

    static size_t SingletonCount();
    static size_t GameObjectCount();
};

} // namespace GameBase
