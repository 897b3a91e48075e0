#pragma once
// DataComponent ("Data" in prefab files): keeps its fields as plain Properties for
// game code to read (e.g. the star-field tile list of "LevelMapBGRandom"). It also
// stands in for a component type that is not registered, keeping that entry's
// fields and type name so nothing in the file is lost.
#include "Engine/scene/Component.h"
#include "Engine/scene/Properties.h"

namespace Engine {

class DataComponent : public Component {
public:
    std::string TypeName() const override { return m_sourceType.empty() ? "Data" : m_sourceType; }
    void Deserialize(const Properties& fields) override;
    std::unique_ptr<Component> Clone() const override;

    const Properties& Data() const { return m_data; }
    Properties& MutableData() { return m_data; }
    // The type named in the file when this stands in for an unregistered one.
    const std::string& SourceType() const { return m_sourceType; }
    void SetSourceType(std::string t) { m_sourceType = std::move(t); }

private:
    Properties m_data;
    std::string m_sourceType;
};

} // namespace Engine
