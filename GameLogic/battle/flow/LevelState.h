#pragma once
// LevelState: base of every state of a level's machine. Keeps the machine and its
// owner level, stored when the machine initialises the state, so handlers that run
// from the event bus (outside OnUpdate) can reach both.
#include "Framework/fsm/FsmState.h"

namespace GameLogic {

class Level;

class LevelState : public Framework::FsmState<Level> {
public:
    Framework::Fsm<Level>* FSM = nullptr;
    Level* Owner = nullptr;

    // True while this state is the machine's current one.
    bool IsCurrent() const;

protected:
    void OnInit(Framework::Fsm<Level>& fsm) override;
    // Changes by full name ("GameLogic.SelectPlanetState"); false when it names no state.
    bool ChangeTo(const std::string& fullName);
};

} // namespace GameLogic
