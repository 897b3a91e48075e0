#pragma once
// ICommonLogic_Gen: the ICommonLogic sender registered on the event bus (logic group).
// Every method sends its event id with exactly its arguments, in order, through
// the bus's dispatcher (not owned) and does nothing else.
#include "GameLogic/app/events/ICommonLogic.h"

namespace Framework {
class EventDispatcher;
}

namespace GameLogic {

class ICommonLogic_Gen final : public ICommonLogic {
public:
    explicit ICommonLogic_Gen(Framework::EventDispatcher& dispatcher) : _dispatcher(dispatcher) {}

    void GameComplete() override;
    void LevelWin() override;
    void LevelPause() override;
    void LevelResume() override;
    void LevelLose() override;
    void MoneyChanged(int changedValue, int oldValue) override;
    void SkinBuySuccessful(int id) override;
    void SkinBuySuccessful(const HandBookData& data) override;

private:
    Framework::EventDispatcher& _dispatcher;
};

} // namespace GameLogic
