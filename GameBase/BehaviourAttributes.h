#pragma once
// Markers for per-frame singletons. C++ has no class attributes, so a marker is an
// empty base class: `class LevelCameraManager : public BehaviourSingleton<...>,
// public UpdateAttribute, public LateUpdateAttribute`. A derived class inherits
// its base's markers. HadAttribute<M>(inst) tests the dynamic class of an object
// (what BehaviourSingleSystem reads); HasAttribute_v<M, T> tests a type at compile time.
// Only the first three markers are read; the role markers are kept for the classes
// that carry them.
#include <type_traits>

namespace GameBase {

struct UpdateAttribute {};
struct LateUpdateAttribute {};
struct FixedUpdateAttribute {};
struct RoleLoginAttribute {};
struct RoleLogoutAttribute {};

template <class Marker, class T>
inline constexpr bool HasAttribute_v = std::is_base_of_v<Marker, T>;

template <class Marker, class Polymorphic>
bool HadAttribute(const Polymorphic* inst) {
    return inst != nullptr && dynamic_cast<const Marker*>(inst) != nullptr;
}

} // namespace GameBase
