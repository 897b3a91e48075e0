#include "GameLogic/progression/guide/Guide_Introduce1.h"

#include "GameLogic/app/events/IActorLogic_Event.h"
#include "GameLogic/battle/Level.h"

namespace GameLogic {

void Guide_Introduce1::OnEnter(Framework::Fsm<Level>& fsm) {
    GuideStep::OnEnter(fsm);
    m_IntroClosed = false;
    m_CollideHandle = Listen(IActorLogic_Event::BeingIsCollide, &Guide_Introduce1::OnBeingIsCollide);
    After(1.f, [this]() {
        Owner->PauseLevel();
        ShowPopupOn(GuideTarget::Introduce1, Owner->GetPlayerInitPlanet());
    });
}

void Guide_Introduce1::OnCloseGuideTips(GuideTarget target) {
    switch (target) {
    case GuideTarget::Introduce1:
        m_IntroClosed = true;
        Owner->ResumeLevel();
        break;
    case GuideTarget::Breed:
        Owner->ResumeLevel();
        After(2.f, [this]() { ShowPopupOn(GuideTarget::IntroduceMark, Owner->GetPlayerInitPlanet()); });
        break;
    case GuideTarget::IntroduceMark: ChangeTo("GameLogic.Guide_LoadCrew"); break;
    default: break;
    }
}

void Guide_Introduce1::OnBeingIsCollide(int uid, int other) {
    (void)uid, (void)other;
    // Beings may meet before the welcome is closed; that meeting would replace the
    // welcome popup and the breeding lesson would never come. Wait for the next one.
    if (!m_IntroClosed) return;
    StopListening(m_CollideHandle);
    m_CollideHandle = 0;
    Owner->PauseLevel();
    ShowPopupOn(GuideTarget::Breed, Owner->GetPlayerInitPlanet());
}

} // namespace GameLogic
