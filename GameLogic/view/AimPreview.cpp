/*
 * Draws the predicted flight of the aimed ship once per late update: OnLateUpdate finds the ship
 * and refreshes the prediction, EnsureObjects builds the sprites if they are gone, and Draw places
 * them. The sprites are reached through handles, which are tested on each use because a level
 * change can remove the objects. Hide switches the sprites off without destroying them, so the
 * next aim can use them again.
 */
#include "GameLogic/view/AimPreview.h"

#include "Engine/render/SpriteRenderer.h"
#include "Engine/scene/GameObject.h"
#include "Engine/scene/Transform.h"
#include "GameLogic/app/Player.h"
#include "GameLogic/battle/Level.h"
#include "GameLogic/battle/Planet.h"
#include "GameLogic/battle/Race.h"
#include "GameLogic/battle/Ship.h"
#include "GameLogic/view/Entity.h"
#include "GameLogic/view/EntityManager.h"

#include <algorithm>
#include <cmath>

namespace GameLogic {

namespace {
constexpr int kBattleLayer = 8; // drawn by the entity camera with the planets and ships
// Gives the ship on the selected planet, or null unless it is alive, being aimed and of the
// player's race. A ship without a race is refused before its ConfigID is read.
const Ship* PlayerAimedShip(const Level& level) {
    const Planet* from = level.CurSelectedPlanet;
    const Ship* ship = from ? from->CurrentShip() : nullptr;
    if (!ship || !ship->IsAlive() || ship->Data().State != ShipState::Aim) return nullptr;
    if (!ship->GetRace() || !Player::IsPlayerRace(ship->GetRace()->ConfigID)) return nullptr;
    return ship;
}
} // namespace

// Hidden dots keep the colour of their last use, so an index at or past m_Shown gives 0 instead of
// that old alpha.
float AimPreview::DotAlpha(int i) const {
    if (i < 0 || i >= m_Shown || i >= static_cast<int>(m_Dots.size())) return 0.f;
    const Engine::SpriteRenderer* dot = m_Dots[static_cast<size_t>(i)].Get();
    return dot ? dot->GetColor().a : 0.f;
}

void AimPreview::OnLateUpdate() {
    const Level* level = Level::Current();
    const Ship* ship = level ? PlayerAimedShip(*level) : nullptr;
    if (!ship) {
        Hide();
        return;
    }
    const ShipData& d = ship->Data();
    const float rotation = d.Rotation.ZDegrees();
    // The comparison is exact, so the smallest turn or move predicts again, while a steady aim
    // reuses the last path. After Hide, m_Showing is false and the first frame of a new aim always
    // predicts.
    if (!m_Showing || d.UID != m_ShipUID || !(d.Position == m_AimPosition) || rotation != m_AimRotation) {
        m_Prediction = ShipFlight::Predict(*level, d, kPreviewSeconds);
        m_ShipUID = d.UID;
        m_AimPosition = d.Position;
        m_AimRotation = rotation;
    }
    if (!EnsureObjects()) return;
    m_Showing = true;
    m_Clock += Entity::FrameTime();
    Draw();
}

// Builds the whole set when the root, ring or exit mark is missing, and gives false only if no
// root could be made. The dots are not tested here; Draw checks each one.
bool AimPreview::EnsureObjects() {
    if (m_Root.Get() && m_Ring.Get() && m_Exit.Get()) return true;
    Engine::GameObject* parent = EntityManager::Instance().EntityRoot();
    Engine::GameObject* root = Engine::GameObject::Create("AimPreview", parent ? parent->GetTransform() : nullptr);
    if (!root) return false;
    root->SetLayer(kBattleLayer);
    m_Root = root;
    // Drops handles to the former dots, so indices 0 to kMaxDots - 1 refer to the new ones.
    m_Dots.clear();
    for (int i = 0; i < kMaxDots; ++i) {
        Engine::GameObject* go = Engine::GameObject::Create("Dot", root->GetTransform());
        go->SetLayer(kBattleLayer);
        auto* sprite = go->AddComponent<Engine::SpriteRenderer>();
        sprite->SetSprite("Fx_Spark");
        sprite->SetSize({kDotSize, kDotSize});
        sprite->SetSortingOrder(6);
        go->SetActive(false);
        m_Dots.push_back(sprite);
    }
    Engine::GameObject* ring = Engine::GameObject::Create("TargetRing", root->GetTransform());
    ring->SetLayer(kBattleLayer);
    auto* sprite = ring->AddComponent<Engine::SpriteRenderer>();
    sprite->SetSprite("SelectRing");
    // Left active, unlike the dots and the exit mark: Draw follows in the same update and decides
    // whether the ring shows.
    sprite->SetSortingOrder(5);
    m_Ring = sprite;
    Engine::GameObject* exit = Engine::GameObject::Create("ExitMark", root->GetTransform());
    exit->SetLayer(kBattleLayer);
    auto* mark = exit->AddComponent<Engine::SpriteRenderer>();
    mark->SetSprite("SelectRing");
    mark->SetSize({2.2f, 2.2f});
    mark->SetColor({1.f, 0.25f, 0.2f, 1.f});
    mark->SetSortingOrder(7);
    exit->SetActive(false);
    m_Exit = mark;
    return true;
}

// Relies on Draw, which switches the mark on only for a path that leaves the range.
bool AimPreview::IsShowingExit() const {
    const Engine::SpriteRenderer* exit = m_Exit.Get();
    return m_Showing && exit && exit->GetGameObject()->ActiveSelf();
}

// Walks the path twice. The first pass measures its length and finds the exit, since spacing, fade
// and colour depend on them; the second places the dots.
void AimPreview::Draw() {
    const std::vector<Vec2>& pts = m_Prediction.Points;
    const Level* level = Level::Current();
    const float range = level ? level->LevelRange() : 0.f;
    // The path's length, for the spacing and the fade; and where it first leaves the range.
    float total = 0.f, exitAlong = -1.f;
    Vec2 exitAt;
    for (size_t i = 1; i < pts.size(); ++i) {
        const float len = std::hypot(pts[i].x - pts[i - 1].x, pts[i].y - pts[i - 1].y);
        // The range is a circle around the origin, and a range of 0 turns the test off. The
        // negative exitAlong lets only the first point outside count, so a path that returns and
        // leaves again keeps its first exit. The mark stands on that predicted point, not on the
        // exact crossing.
        if (exitAlong < 0.f && range > 0.f && std::hypot(pts[i].x, pts[i].y) > range)
            exitAlong = total + len, exitAt = pts[i];
        total += len;
    }
    m_PathLength = total;
    // The whole path: past kMaxDots x kDotSpacing the dots stand further apart.
    const float spacing = std::max(kDotSpacing, total / static_cast<float>(kMaxDots));
    int shown = 0;
    // Starting half a step in centres the dots. A path of 320 gets a spacing of 320 / 160 = 2 and
    // dots at 1, 3 and so on to 319; a path of 16 keeps 1.6 and gets 10 dots, from 0.8 to 15.2.
    float along = 0.f, next = spacing * 0.5f;
    m_ShownLength = 0.f;
    for (size_t i = 1; i < pts.size() && shown < kMaxDots; ++i) {
        const float dx = pts[i].x - pts[i - 1].x, dy = pts[i].y - pts[i - 1].y;
        const float len = std::hypot(dx, dy);
        // One segment may hold several dots or none, as next carries over from segment to segment.
        // Testing len first avoids dividing by zero where two points coincide.
        while (len > 0.f && next <= along + len && shown < kMaxDots) {
            const float t = (next - along) / len;
            Engine::SpriteRenderer* dot = m_Dots[static_cast<size_t>(shown)].Get();
            if (!dot) break;
            dot->GetGameObject()->SetActive(true);
            dot->GetTransform()->SetPosition({pts[i - 1].x + dx * t, pts[i - 1].y + dy * t, 0.f});
            // The fade follows distance, not the dot's index: halfway along, alpha is 0.95 + (0.12
            // - 0.95) x 0.5 = 0.535.
            const float k = total > 0.f ? next / total : 0.f;
            const float alpha = kNearAlpha + (kFarAlpha - kNearAlpha) * std::clamp(k, 0.f, 1.f);
            const bool outside = exitAlong >= 0.f && next >= exitAlong;
            dot->SetColor(outside ? Engine::Color{1.f, 0.3f, 0.25f, alpha} : Engine::Color{1.f, 1.f, 1.f, alpha});
            m_ShownLength = next;
            ++shown;
            next += spacing;
        }
        along += len;
    }
    // Switches off the dots a longer path used in an earlier frame.
    for (int i = shown; i < static_cast<int>(m_Dots.size()); ++i)
        if (Engine::SpriteRenderer* dot = m_Dots[static_cast<size_t>(i)].Get()) dot->GetGameObject()->SetActive(false);
    m_Shown = shown;

    if (Engine::SpriteRenderer* exit = m_Exit.Get()) {
        exit->GetGameObject()->SetActive(exitAlong >= 0.f);
        if (exitAlong >= 0.f) exit->GetTransform()->SetPosition({exitAt.x, exitAt.y, 0.f});
    }

    Engine::SpriteRenderer* ring = m_Ring.Get();
    if (!ring) return;
    // Only a flight that lands has a target; otherwise the ring is switched off.
    const Planet* target = m_Prediction.Lands() ? m_Prediction.LandPlanet : nullptr;
    ring->GetGameObject()->SetActive(target != nullptr);
    if (!target) return;
    // Size 2 and Radius 1 give r = 2.9, so the ring is 5.8 across, and the pulse moves that
    // between about 5.45 and 6.15.
    const float r = kRingReach * target->Data.Size * target->Data.Radius;
    const float pulse = 1.f + 0.06f * std::sin(m_Clock * 6.f);
    ring->SetSize({2.f * r * pulse, 2.f * r * pulse});
    ring->GetTransform()->SetPosition({target->Data.Position.x, target->Data.Position.y, 0.f});
    ring->SetColor({1.f, 0.86f, 0.3f, 0.95f});
}

// Runs on every late update without an aimed ship, so it must be harmless to repeat. Resetting the
// state here is what makes the next aim predict afresh.
void AimPreview::Hide() {
    m_Showing = false;
    m_Shown = 0;
    m_ShipUID = -1;
    if (Engine::GameObject* root = m_Root.Get()) {
        for (auto& dot : m_Dots)
            if (Engine::SpriteRenderer* s = dot.Get()) s->GetGameObject()->SetActive(false);
        if (Engine::SpriteRenderer* ring = m_Ring.Get()) ring->GetGameObject()->SetActive(false);
        if (Engine::SpriteRenderer* exit = m_Exit.Get()) exit->GetGameObject()->SetActive(false);
        (void)root;
    }
}

} // namespace GameLogic
