#pragma once
// Shape: the polymorphic sample record (Circle, Rectangle). No table uses it; it
// exists so the polymorphic encoding (type id, then the subtype's fields) is built
// and tested. DeserializeShape reads the id and the matching subtype.
#include <memory>
#include <string>

#include "GameProto/ConfigRecord.h"

namespace GameConfig {
class ConfigBuffer;
class Tables;
}

namespace GameConfig::test {

class Shape : public ConfigRecord {
public:
    // Raises ConfigFormatError when the id names no subtype.
    static std::unique_ptr<Shape> DeserializeShape(ConfigBuffer& buf);
    virtual void ResolveRef(Tables&) const {}
};

} // namespace GameConfig::test
