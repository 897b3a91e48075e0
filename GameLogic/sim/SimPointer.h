#pragma once
// SimPointer: a scripted primary pointer for sim strategies. A strategy sets what the
// pointer does this frame (press on a planet, press or release at a world point) and
// the level's selection, crew and launch operations read it through the battle's
// input seam, as they read a finger. Installed for the length of a run; restores the
// previous input when it goes.
#include "GameLogic/battle/IBattleEntities.h"

namespace GameLogic {

class SimPointer final : public IBattleInput {
public:
    SimPointer();
    ~SimPointer() override;
    SimPointer(const SimPointer&) = delete;
    SimPointer& operator=(const SimPointer&) = delete;

    // This frame's pointer: pressed on planet `planetUID` (-1: not over a planet),
    // released, or neither, at world point `at`.
    void Press(int planetUID, Vec3 at);
    void Release(Vec3 at);
    void Hold(Vec3 at);
    void Clear();

    bool GetPointerDown() override { return m_Down; }
    bool GetPointerUp() override { return m_Up; }
    bool GetMouseClickDown2DPlanet(int& planetUID) override;
    Vec3 GetPointerWorldPosition() override { return m_At; }

private:
    IBattleInput* m_Previous;
    bool m_Down = false;
    bool m_Up = false;
    int m_Planet = -1;
    Vec3 m_At;
};

} // namespace GameLogic
