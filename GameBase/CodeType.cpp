/*
 * Keeps the untemplated part of a type's run-time record: its short name, markers, interfaces and
 * named static methods. Registration fills the lists in call order, and lookups only read them.
 */
#include "GameBase/CodeType.h"

namespace GameBase {

CodeType::CodeType(std::string fullName, std::type_index id, bool isAbstract)
    : m_FullName(std::move(fullName)), m_Id(id), m_IsAbstract(isAbstract) {}

std::string_view CodeType::Name() const {
    std::string_view full = m_FullName;
    size_t dot = full.rfind('.');
    return dot == std::string_view::npos ? full : full.substr(dot + 1);
}

StaticMethod CodeType::FindStaticMethod(std::string_view name) const {
    for (const auto& [n, m] : m_StaticMethods)
        if (n == name) return m;
    return nullptr;
}

void CodeType::AddAttribute(std::unique_ptr<BaseAttribute> attribute) {
    if (attribute) m_Attributes.push_back(std::move(attribute));
}

void CodeType::AddInterface(std::type_index id, std::string fullName) {
    m_Interfaces.push_back({id, std::move(fullName)});
}

void CodeType::AddStaticMethod(std::string name, StaticMethod method) {
    // A repeated name replaces the function in place, so FindStaticMethod's first match is the
    // only one.
    for (auto& [n, m] : m_StaticMethods)
        if (n == name) {
            m = method;
            return;
        }
    m_StaticMethods.emplace_back(std::move(name), method);
}

} // namespace GameBase
