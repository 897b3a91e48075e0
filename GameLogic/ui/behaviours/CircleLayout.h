#pragma once
// CircleLayout: places the active children on a circle, angleDelta degrees apart,
// starting at a quarter-turn direction; optionally turns them to face the centre
// and redoes the layout when the number of children changes.
#include "Engine/scene/Behaviour.h"

namespace GameLogic {

class CircleLayout : public Engine::Behaviour {
public:
    std::string TypeName() const override { return "CircleLayout"; }
    void Deserialize(const Engine::Properties& fields) override;
    std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<CircleLayout>(*this); }
    void Start() override;
    void Update() override;

    void RefreshLayout();
    float GetAngleDelta() const { return angleDelta; }
    int dirction() const { return clockwiseLayout ? -1 : 1; }

    float radius = 100.f;
    float angleDelta = 30.f;
    int32_t startDirection = 0;
    bool clockwiseLayout = true;
    bool aimCenter = false;
    bool autoRefresh = true;
    int32_t cacheChildCount = 0;
};

} // namespace GameLogic
