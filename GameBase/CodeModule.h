#pragma once
// CodeModule: a named module of game code built into the executable ("GameLogic")
// and the CodeTypes it owns. A module's registration function fills it:
//
//   module.Add<HumanRace>("GameLogic.HumanRace").Creates<IRaceAbility>();
//   module.Add<IActorLogic_Gen>("GameLogic.IActorLogic_Gen")
//       .Implements<IActorLogic>("GameLogic.IActorLogic")
//       .Attribute<EventInterfaceImpAttribute>(EEventGroup::Logic)
//       .Creates<IActorLogic, EventDispatcher&>();
//   module.Add<GameApp>("GameLogic.GameApp").Static("Entrance", &GameApp::Entrance);
#include "GameBase/CodeType.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace GameBase {

class CodeModule;
using ModuleList = std::vector<const CodeModule*>;

// Fluent registration of one concrete type T.
template <class T>
class TypeRegistration {
public:
    explicit TypeRegistration(CodeType& type) : m_Type(type) {}

    template <class A, class... CtorArgs>
    TypeRegistration& Attribute(CtorArgs&&... args) {
        static_assert(std::is_base_of_v<BaseAttribute, A>, "markers derive from BaseAttribute");
        m_Type.AddAttribute(std::make_unique<A>(std::forward<CtorArgs>(args)...));
        return *this;
    }
    template <class I>
    TypeRegistration& Implements(std::string interfaceFullName) {
        static_assert(std::is_base_of_v<I, T>, "T must implement I");
        m_Type.AddInterface(typeid(I), std::move(interfaceFullName));
        return *this;
    }
    // A factory building T as Base from these constructor arguments.
    template <class Base, class... Args>
    TypeRegistration& Creates() {
        static_assert(std::is_base_of_v<Base, T>, "T must derive from Base");
        m_Type.AddFactory<Base, Args...>(std::function<std::unique_ptr<Base>(Args...)>(
            [](Args... args) -> std::unique_ptr<Base> { return std::make_unique<T>(std::forward<Args>(args)...); }));
        return *this;
    }
    TypeRegistration& Static(std::string name, StaticMethod method) {
        m_Type.AddStaticMethod(std::move(name), method);
        return *this;
    }
    CodeType& Type() { return m_Type; }

private:
    CodeType& m_Type;
};

class CodeModule {
public:
    explicit CodeModule(std::string name) : m_Name(std::move(name)) {}
    CodeModule(const CodeModule&) = delete;
    CodeModule& operator=(const CodeModule&) = delete;

    const std::string& Name() const { return m_Name; }

    // Registers T under its full name; registering the same name again replaces
    // the earlier entry.
    template <class T>
    TypeRegistration<T> Add(std::string fullName) {
        const std::type_index id = typeid(T);
        constexpr bool isAbstract = std::is_abstract_v<T>;
        CodeType& type = AddType(std::move(fullName), id, isAbstract);
        return TypeRegistration<T>(type);
    }

    const CodeType* FindType(std::string_view fullName) const;
    const std::vector<std::unique_ptr<CodeType>>& Types() const { return m_Types; }

private:
    CodeType& AddType(std::string fullName, std::type_index id, bool isAbstract);

    std::string m_Name;
    std::vector<std::unique_ptr<CodeType>> m_Types;
};

} // namespace GameBase
