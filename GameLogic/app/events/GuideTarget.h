#pragma once
// GuideTarget: the subject of a tutorial popup (values are stable: the guide
// table and the guide window key on them).
#include <cstdint>

namespace GameLogic {

enum class GuideTarget : int32_t {
    None = 0,
    Introduce1 = 1,
    Breed = 2,
    IntroduceMark = 3,
    LoadCrew = 4,
    // Spelled as in the design documents, where the game knows it by this name.
    LuanchShip = 5,
    OccupyPlanet = 6,
    // Spelled as in the design documents, where the game knows it by this name.
    CameraControll = 7,
    LevelComplete = 8,
    Introduce2 = 9,
    IntroduceOther = 10,
    IntroduceFight = 11,
    UnderAttack = 12,
    Introduce3 = 13,
    WinCondition = 14,
    GuideEnding = 15,
};

} // namespace GameLogic
