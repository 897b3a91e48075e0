/*
 * Parks logic objects in one queue per concrete type, keyed by a dotted type name. PushObject
 * takes ownership and works the key out from the object, while lookups, counts and clears rely on
 * the caller passing exactly the same text.
 */
#include "GameLogic/app/pool/PoolManager.h"

#include <cxxabi.h>

#include <cstdlib>

namespace GameLogic {

std::string PoolTypeNameOf(const std::type_info& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = (status == 0 && demangled) ? demangled : type.name();
    // The demangler allocates its result with malloc, so it is freed here after the copy; on
    // failure the pointer is null and free does nothing.
    std::free(demangled);
    // Turns "GameLogic::Ship" into "GameLogic.Ship"; the next search starts just past the dot
    // written.
    for (size_t pos = name.find("::"); pos != std::string::npos; pos = name.find("::", pos + 1))
        name.replace(pos, 2, ".");
    return name;
}

PoolManager& PoolManager::Instance() {
    static PoolManager instance;
    return instance;
}

ObjectPoolData* PoolManager::Find(const std::string& key) {
    auto it = objectPoolDic.find(key);
    return it == objectPoolDic.end() ? nullptr : &it->second;
}

void PoolManager::PushObject(std::unique_ptr<PoolObject> obj) {
    if (!obj) return;
    const PoolObject& ref = *obj;
    std::type_index type(typeid(ref));
    auto name = m_NameCache.find(type);
    // Demangling runs once per type; later pushes reuse the cached name.
    if (name == m_NameCache.end()) name = m_NameCache.emplace(type, PoolTypeNameOf(typeid(ref))).first;
    // The first push of a type creates its queue here.
    objectPoolDic[name->second].Enqueue(std::move(obj));
}

// Destroys the objects still parked under this name and invalidates any pointer Find returned for
// it; an unknown name changes nothing.
void PoolManager::ClearObject(const std::string& typeFullName) { objectPoolDic.erase(typeFullName); }

void PoolManager::ClearAllObject() { objectPoolDic.clear(); }

size_t PoolManager::ObjectCount(const std::string& typeFullName) const {
    auto it = objectPoolDic.find(typeFullName);
    return it == objectPoolDic.end() ? 0 : it->second.Count();
}

} // namespace GameLogic
