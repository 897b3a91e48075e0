#pragma once
// ScienceEffectBase: the Race and Data fields and Init that every science effect
// shares, and the read of the node's parameters.
#include "GameLogic/progression/science/IScienceEffect.h"

#include <cstddef>

namespace GameLogic {

class ScienceEffectBase : public IScienceEffect {
public:
    Race* GetRace() const override { return m_Race; }
    void SetRace(Race* race) override { m_Race = race; }
    ScienceData* GetData() const override { return m_Data; }
    void SetData(ScienceData* data) override { m_Data = data; }
    void Init(ScienceData* data) override { m_Data = data; }

protected:
    // Element i of the node's EffectParams, read each time the effect acts. A row with
    // fewer parameters logs an error and yields false, so the effect does nothing.
    bool Param(size_t i, float& out) const;

    Race* m_Race = nullptr;
    ScienceData* m_Data = nullptr;
};

} // namespace GameLogic
