#pragma once
// Rectangle: a Shape with a width and a height.
#include <cstdint>
#include <string>

#include "GameProto/test/Shape.h"

namespace GameConfig::test {

class Rectangle : public Shape {
public:
    static constexpr int32_t TypeId = 0x0C0D0002;

    explicit Rectangle(ConfigBuffer& buf);

    const float Width;
    const float Height;

    int32_t GetTypeId() const override { return TypeId; }
    std::string ToString() const override;

    template <class V>
    void VisitFields(V&& v) const {
        v("Width", Width);
        v("Height", Height);
    }
};

} // namespace GameConfig::test
