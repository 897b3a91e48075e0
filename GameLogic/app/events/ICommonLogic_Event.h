#pragma once
// ICommonLogic_Event: the event-bus ids of game-wide logic, one per event, interned from
// "ICommonLogic_Event.<Field>" when the program starts. Ids are process-local: never store them.

namespace GameLogic {

class ICommonLogic_Event {
public:
    static const int GameComplete;
    static const int LevelWin;
    static const int LevelPause;
    static const int LevelResume;
    static const int LevelLose;
    static const int MoneyChanged;
    static const int SkinBuySuccessful;
};

} // namespace GameLogic
