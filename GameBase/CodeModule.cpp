/*
 * Stores a module's types in registration order and finds them by a linear scan for the exact full
 * name.
 */
#include "GameBase/CodeModule.h"

namespace GameBase {

const CodeType* CodeModule::FindType(std::string_view fullName) const {
    for (const auto& t : m_Types)
        if (t->FullName() == fullName) return t.get();
    return nullptr;
}

CodeType& CodeModule::AddType(std::string fullName, std::type_index id, bool isAbstract) {
    auto type = std::make_unique<CodeType>(std::move(fullName), id, isAbstract);
    for (auto& t : m_Types)
        if (t->FullName() == type->FullName()) {
            // Keeps the entry's position but destroys the old CodeType, so earlier pointers to it
            // dangle.
            t = std::move(type);
            return *t;
        }
    m_Types.push_back(std::move(type));
    return *m_Types.back();
}

} // namespace GameBase
