#pragma once
// IOpponent: the computer player of one race, ticked by the level once per frame
// after the races. It plays through the planet operations every side uses (make and
// aim a ship, set its crew, launch); the race is referenced, never owned.
#include <cstdint>

namespace GameLogic {

class Race;

class IOpponent {
public:
    virtual ~IOpponent() = default;
    // One frame: decide when it is time, then carry out the next operation.
    virtual void Update() = 0;
    virtual Race* GetRace() const = 0;
    virtual int32_t LaunchCount() const = 0;
};

} // namespace GameLogic
