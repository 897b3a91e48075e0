/*
 * Keeps one scripted pointer state, rewritten whole by each strategy call and read back by the
 * battle through its input seam.
 */
#include "GameLogic/sim/SimPointer.h"

#include "GameLogic/battle/BattleServices.h"

namespace GameLogic {

SimPointer::SimPointer() : m_Previous(BattleServices::Input()) { BattleServices::SetInput(this); }

SimPointer::~SimPointer() {
    // An input installed after this one stays in place.
    if (BattleServices::Input() == this) BattleServices::SetInput(m_Previous);
}

void SimPointer::Press(int planetUID, Vec3 at) {
    m_Down = true;
    m_Up = false;
    m_Planet = planetUID;
    m_At = at;
}

void SimPointer::Release(Vec3 at) {
    m_Down = false;
    m_Up = true;
    m_Planet = -1;
    m_At = at;
}

void SimPointer::Hold(Vec3 at) {
    m_Down = m_Up = false;
    m_Planet = -1;
    m_At = at;
}

void SimPointer::Clear() { Hold(m_At); }

bool SimPointer::GetMouseClickDown2DPlanet(int& planetUID) {
    // planetUID is left untouched unless the press is on a planet.
    if (!m_Down || m_Planet < 0) return false;
    planetUID = m_Planet;
    return true;
}

} // namespace GameLogic
