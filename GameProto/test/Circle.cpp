/*
 * Reads a circle's fields; Shape::DeserializeShape consumes the leading type id first, so the
 * constructor must not expect it.
 */
#include "GameProto/test/Circle.h"

#include "GameProto/ConfigBuffer.h"
#include "GameProto/ConfigFieldRead.h"
#include "GameProto/ConfigText.h"

namespace GameConfig::test {

Circle::Circle(ConfigBuffer& buf) : Shape() CONFIG_FIELDS_Circle(CONFIG_FIELD_READ) {}

std::string Circle::ToString() const { return ConfigText::Record(*this); }

} // namespace GameConfig::test
