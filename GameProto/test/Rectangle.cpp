/*
 * Reads the width, then the height, following the type id that Shape::DeserializeShape has
 * consumed.
 */
#include "GameProto/test/Rectangle.h"

#include "GameProto/ConfigBuffer.h"
#include "GameProto/ConfigText.h"

namespace GameConfig::test {

Rectangle::Rectangle(ConfigBuffer& buf) : Width(buf.ReadFloat()), Height(buf.ReadFloat()) {}

std::string Rectangle::ToString() const { return ConfigText::Record(*this); }

} // namespace GameConfig::test
