#pragma once
// TouchButtonAni: shrinks a button while it is pressed and springs it back on
// release, keeping a mirrored button mirrored. Windows wait its Duration before
// closing so the press is seen.
#include "Engine/anim/Tween.h"
#include "Engine/scene/Behaviour.h"
#include "Framework/ui/UIEventHandlers.h"

namespace GameLogic {

class TouchButtonAni : public Engine::Behaviour,
                       public Framework::IPointerDownHandler,
                       public Framework::IPointerUpHandler {
public:
    std::string TypeName() const override { return "TouchButtonAni"; }
    void Deserialize(const Engine::Properties& fields) override;
    std::unique_ptr<Engine::Component> Clone() const override;
    void Start() override;

    void OnPointerDown(Framework::PointerEventData& e) override;
    void OnPointerUp(Framework::PointerEventData& e) override;

    float Scale = 0.8f;
    float Duration = 0.15f;
    int32_t dirction = 1;

protected:
    void OnDestroy() override { m_Tween.Kill(); }

private:
    Engine::Tween m_Tween;
};

} // namespace GameLogic
