/*
 * Reads Width, then Height, from a buffer already past the type id, and prints them through
 * VisitFields.
 */
#include "GameProto/test/Rectangle.h"

#include "GameProto/ConfigBuffer.h"
#include "GameProto/ConfigFieldRead.h"
#include "GameProto/ConfigText.h"

namespace GameConfig::test {

Rectangle::Rectangle(ConfigBuffer& buf) : Shape() CONFIG_FIELDS_Rectangle(CONFIG_FIELD_READ) {}

std::string Rectangle::ToString() const { return ConfigText::Record(*this); }

} // namespace GameConfig::test
