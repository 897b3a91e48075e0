/*
 * Picks the concrete shape from a leading type id and hands the rest to its constructor.
 */
#include "GameProto/test/Shape.h"

#include "GameProto/ConfigBuffer.h"
#include "GameProto/test/Circle.h"
#include "GameProto/test/Rectangle.h"

namespace GameConfig::test {

std::unique_ptr<Shape> Shape::DeserializeShape(ConfigBuffer& buf) {
    // Taken before ReadInt moves the reader, so the error carries the id's own position.
    const int32_t start = buf.ReaderIndex();
    switch (buf.ReadInt()) {
    case Circle::TypeId: return std::make_unique<Circle>(buf);
    case Rectangle::TypeId: return std::make_unique<Rectangle>(buf);
    default: throw ConfigFormatError(start);
    }
}

} // namespace GameConfig::test
