/*
 * Declares the Shape subtype that is stored as its type id and one float.
 */
#pragma once
// Circle: a Shape with a radius.
#include <cstdint>
#include <string>

#include "GameProto/test/Shape.h"

namespace GameConfig::test {

class Circle : public Shape {
public:
    // Serves as a case label in Shape::DeserializeShape, so it must differ from Rectangle::TypeId.
    static constexpr int32_t TypeId = 0x0C0D0001;

    explicit Circle(ConfigBuffer& buf);

    const float Radius;

    int32_t GetTypeId() const override { return TypeId; }
    std::string ToString() const override;

    template <class V>
    void VisitFields(V&& v) const { v("Radius", Radius); }
};

} // namespace GameConfig::test
