/*
 * Keeps a copy of the whole entry, without its "type" key, as plain data.
 */
#include "Engine/scene/DataComponent.h"

namespace Engine {

void DataComponent::Deserialize(const Properties& fields) {
    Component::Deserialize(fields);
    m_data = fields;
    m_data.Remove("type");
}

std::unique_ptr<Component> DataComponent::Clone() const { return std::make_unique<DataComponent>(*this); }

} // namespace Engine
