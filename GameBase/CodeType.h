#pragma once
// CodeType: what the game knows about one of its classes at run time, since C++
// has no reflection: the full name ("GameLogic.HumanRace"), its markers
// (BaseAttribute objects, owned), the interfaces it implements (first one first),
// factories by base type and constructor arguments, and named static methods
// (GameApp's "Entrance"). Filled by a module's registration function through
// CodeModule::Add<T>() and read-only afterwards.
#include "GameBase/BaseAttribute.h"

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace GameBase {

// A static method reachable by name; the launcher calls GameApp.Entrance this way.
using StaticMethod = void (*)(const std::vector<std::any>& objects);

class CodeType {
public:
    struct InterfaceInfo {
        std::type_index id;
        std::string fullName;
    };

    CodeType(std::string fullName, std::type_index id, bool isAbstract);
    CodeType(const CodeType&) = delete;
    CodeType& operator=(const CodeType&) = delete;

    const std::string& FullName() const { return m_FullName; }
    std::string_view Name() const; // after the last '.'
    std::type_index Id() const { return m_Id; }
    bool IsAbstract() const { return m_IsAbstract; }

    const std::vector<std::unique_ptr<BaseAttribute>>& Attributes() const { return m_Attributes; }
    // The first marker of kind A (or derived from A), or null.
    template <class A>
    const A* GetAttribute() const {
        for (const auto& a : m_Attributes)
            if (auto* p = dynamic_cast<const A*>(a.get())) return p;
        return nullptr;
    }

    // In registration order; the first is "the first interface the class implements".
    const std::vector<InterfaceInfo>& Interfaces() const { return m_Interfaces; }

    // Builds the type as Base from exactly these constructor arguments; null when
    // the type registered no such factory.
    template <class Base, class... Args>
    std::unique_ptr<Base> Create(std::type_identity_t<Args>... args) const {
        auto it = m_Factories.find(FactoryKey<Base, Args...>());
        if (it == m_Factories.end()) return nullptr;
        const auto& fn = std::any_cast<const Factory<Base, Args...>&>(it->second);
        return fn(std::forward<Args>(args)...);
    }
    template <class Base, class... Args>
    bool CanCreate() const {
        return m_Factories.count(FactoryKey<Base, Args...>()) != 0;
    }

    StaticMethod FindStaticMethod(std::string_view name) const;

    // Registration (CodeModule::Add<T>() wraps these for a concrete T).
    void AddAttribute(std::unique_ptr<BaseAttribute> attribute);
    void AddInterface(std::type_index id, std::string fullName);
    void AddStaticMethod(std::string name, StaticMethod method);
    template <class Base, class... Args>
    void AddFactory(std::function<std::unique_ptr<Base>(Args...)> fn) {
        m_Factories[FactoryKey<Base, Args...>()] = Factory<Base, Args...>(std::move(fn));
    }

private:
    template <class Base, class... Args>
    using Factory = std::function<std::unique_ptr<Base>(Args...)>;
    template <class Base, class... Args>
    static std::type_index FactoryKey() {
        return typeid(Factory<Base, Args...>);
    }

    std::string m_FullName;
    std::type_index m_Id;
    bool m_IsAbstract;
    std::vector<std::unique_ptr<BaseAttribute>> m_Attributes;
    std::vector<InterfaceInfo> m_Interfaces;
    std::unordered_map<std::type_index, std::any> m_Factories;
    std::vector<std::pair<std::string, StaticMethod>> m_StaticMethods;
};

} // namespace GameBase
