#pragma once
// Rectangle: a Shape with a width and a height.
#include <cstdint>
#include <string>

#include "GameProto/test/Shape.h"
#include "GameProto/ConfigFields.h"

namespace GameConfig::test {

// Fields in file order: the members, VisitFields, the reader and the schema.
#define CONFIG_FIELDS_Rectangle(X) \
    X(float, Width)                \
    X(float, Height)

class Rectangle : public Shape {
public:
    static constexpr int32_t TypeId = 0x0C0D0002;

    explicit Rectangle(ConfigBuffer& buf);

    CONFIG_FIELDS_Rectangle(CONFIG_FIELD_MEMBER)

        int32_t GetTypeId() const override {
        return TypeId;
    }
    std::string ToString() const override;

    template <class V>
    void VisitFields(V&& v) const {
        CONFIG_FIELDS_Rectangle(CONFIG_FIELD_VISIT)
    }
};

} // namespace GameConfig::test
