/*
 * Reads the radius alone; Shape::DeserializeShape has consumed the type id by then.
 */
#include "GameProto/test/Circle.h"

#include "GameProto/ConfigBuffer.h"
#include "GameProto/ConfigText.h"

namespace GameConfig::test {

Circle::Circle(ConfigBuffer& buf) : Radius(buf.ReadFloat()) {}

std::string Circle::ToString() const { return ConfigText::Record(*this); }

} // namespace GameConfig::test
