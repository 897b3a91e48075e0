/*
 * Shows one timed text note above a planet. Show stores the planet, the text and a countdown;
 * OnLateUpdate runs the countdown, follows the planet and hides the label at the end. EnsureLabel
 * builds the label on first need and again if it has gone, so the same label serves one note after
 * another.
 */
#include "GameLogic/view/PlanetNoteView.h"

#include "Engine/render/Camera.h"
#include "Engine/render/TextLabel.h"
#include "Engine/scene/GameObject.h"
#include "Engine/scene/Transform.h"
#include "Framework/i18n/Localization.h"
#include "GameLogic/battle/Level.h"
#include "GameLogic/battle/Planet.h"
#include "GameLogic/view/Entity.h"
#include "GameLogic/view/EntityManager.h"
#include "GameLogic/view/LevelCameraManager.h"

#include <algorithm>

namespace GameLogic {

namespace {
constexpr int kBattleLayer = 8;
}

void PlanetNoteView::Show(int32_t planetUID, const std::string& text) {
    m_PlanetUID = planetUID;
    m_Text = Framework::Tr(text);
    // Starts at 1.8 + 0.5 = 2.3. The direct call below places the label at once, and also takes
    // one frame time off the countdown.
    m_Left = kShowSeconds + kFadeSeconds;
    OnLateUpdate();
}

float PlanetNoteView::Alpha() const {
    if (m_Left <= 0.f) return 0.f;
    // Stays at 1 until the last 0.5 of the countdown, then falls evenly: with 0.25 left it is 0.5.
    return std::clamp(m_Left / kFadeSeconds, 0.f, 1.f);
}

bool PlanetNoteView::EnsureLabel() {
    if (m_Label.Get()) return true;
    Engine::GameObject* parent = EntityManager::Instance().EntityRoot();
    Engine::GameObject* root = Engine::GameObject::Create("PlanetNote", parent ? parent->GetTransform() : nullptr);
    if (!root) return false;
    root->SetLayer(kBattleLayer);
    // The text at its holder's origin: a label held at its size floor keeps its place.
    Engine::GameObject* go = Engine::GameObject::Create("Text", root->GetTransform());
    go->SetLayer(kBattleLayer);
    auto* label = go->AddComponent<Engine::TextLabel>();
    label->SetFontSize(kFontSize);
    label->SetMinScreenShare(kMinScreenShare);
    label->SetOutline({0.f, 0.f, 0.f, 0.85f});
    label->SetSortingOrder(20);
    m_Label = label;
    return true;
}

void PlanetNoteView::OnLateUpdate() {
    // Skips the work while no note runs and no label exists. With a label the code goes on, so
    // that an expired note gets hidden.
    if (m_Left <= 0.f && !m_Label.Get()) return;
    const Level* level = Level::Current();
    const Planet* planet = level && m_PlanetUID >= 0 ? level->PlanetSet().Find(m_PlanetUID) : nullptr;
    if (m_Left > 0.f) m_Left -= Entity::FrameTime();
    // A planet that can no longer be found, or a level that has ended, cuts the note short.
    if (!planet || m_Left <= 0.f) {
        m_Left = 0.f;
        if (Engine::TextLabel* label = m_Label.Get()) label->GetGameObject()->SetActive(false);
        return;
    }
    if (!EnsureLabel()) return;
    Engine::TextLabel* label = m_Label.Get();
    label->GetGameObject()->SetActive(true);
    label->SetText(m_Text);
    // The same size on screen at every zoom, just above the planet's disc.
    const Engine::Camera* cam = Engine::Camera::Main();
    // A holder scaled with the camera size looks the same at every zoom: size 60 against a
    // StartZoom of 30 gives scale 2. The gap above the disc grows alike, from 2.2 to 4.4 units.
    const float zoom = cam ? cam->OrthographicSize() / LevelCameraManager::StartZoom : 1.f;
    Engine::Transform* t = label->GetTransform()->Parent();
    if (!t) t = label->GetTransform();
    t->SetLocalScale(zoom);
    const float lift = planet->Data.Size * planet->Data.Radius + 2.2f * zoom;
    t->SetPosition({planet->Data.Position.x, planet->Data.Position.y + lift, 0.f});
    label->SetColor({1.f, 0.86f, 0.45f, Alpha()});
}

} // namespace GameLogic
