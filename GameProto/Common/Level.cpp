#include "GameProto/Common/Level.h"

#include "GameProto/ConfigBuffer.h"
#include "GameProto/ConfigFieldRead.h"
#include "GameProto/ConfigText.h"

namespace GameConfig::Common {

Level::Level(ConfigBuffer& buf) : ConfigRecord() CONFIG_FIELDS_Level(CONFIG_FIELD_READ) {}

Level Level::DeserializeLevel(ConfigBuffer& buf) { return Level(buf); }

void Level::ResolveRef(Tables& tables) const {
    // Nested records hold no references today; pass the call on so one that
    // gains a reference field is resolved without touching this row.
    for (const auto& e : RaceList) e.ResolveRef(tables);
}

std::string Level::ToString() const { return ConfigText::Record(*this); }

} // namespace GameConfig::Common
