#include "GameProto/Common/Level.h"

#include "GameProto/ConfigBuffer.h"
#include "GameProto/ConfigText.h"

namespace GameConfig::Common {

Level::Level(ConfigBuffer& buf)
    : ID(buf.ReadInt())
    , Name(buf.ReadString())
    , Des(buf.ReadString())
    , BGWidth(buf.ReadInt())
    , BGHeight(buf.ReadInt())
    , CameraRange(buf.ReadFloat())
    , LevelRange(buf.ReadFloat())
    , MapID(buf.ReadInt())
    , WinReward(buf.ReadInt())
    , LoseReward(buf.ReadInt())
    , RaceList(buf.ReadList<RaceInfo>([](ConfigBuffer& b) { return RaceInfo::DeserializeRaceInfo(b); }))
    , StartBeingNum(buf.ReadInt())
    , GuideStart(buf.ReadString())
{}

Level Level::DeserializeLevel(ConfigBuffer& buf) { return Level(buf); }

void Level::ResolveRef(Tables& tables) const {
    // Nested records hold no references today; pass the call on so one that
    // gains a reference field is resolved without touching this row.
    for (const auto& e : RaceList) e.ResolveRef(tables);
}

std::string Level::ToString() const { return ConfigText::Record(*this); }

} // namespace GameConfig::Common
