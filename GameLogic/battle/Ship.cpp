/*
 * Takes one pooled ship through a life: Init binds it to a race and planet, SpawnEntity requests
 * its view, RotateShip aims it, Launch sets it flying, and Land hands over the living crew and
 * removes it. A non-null m_Race is what marks it alive; Destroy clears that, so a repeated Land or
 * RemoveShip does nothing. Init must come first, as it supplies the context Launch uses.
 */
#include "GameLogic/battle/Ship.h"

#include "GameLogic/app/GamePlayManager.h"
#include "GameLogic/app/Player.h"
#include "GameLogic/app/BattleConfig.h"
#include "GameLogic/battle/BattleContext.h"
#include "GameLogic/battle/BattleServices.h"
#include "GameLogic/battle/Being.h"
#include "GameLogic/battle/IBattleEntities.h"
#include "GameLogic/battle/Level.h"
#include "GameLogic/battle/Planet.h"
#include "GameLogic/battle/Race.h"
#include "GameLogic/battle/ShipFlight.h"
#include "GameProto/Common/Ship.h"

#include <cmath>

namespace GameLogic {

Ship::~Ship() = default;

void Ship::Init(int32_t uid, Race* race, Planet* planet) {
    if (!m_Data) m_Data = std::make_unique<ShipData>();
    m_Data->Reset(uid, race->ShipID);
    m_ViewShown = false;
    m_Context = &race->Context();
    m_Race = race;
    m_Data->PlanetPosition = planet->Data.Position;
    // A planet of size 2 and radius 3 with a ship of size 1 gives an orbit of 2 * 3 + 1 = 7; the
    // ship starts straight above the centre at that distance.
    m_Data->RotateRadius = planet->Data.Size * planet->Data.Radius + m_Data->Size;
    m_Data->Position = m_Data->PlanetPosition + Vec3{0.f, m_Data->RotateRadius, 0.f};
    // Has to follow Reset, which wrote the race's ordinary sprite name; a player skin then
    // replaces it, and a missing skin row leaves it as it was.
    SetupSkin();
    CrewList.clear();
}

void Ship::SetupSkin() {
    if (!m_Race || !Player::IsPlayerRace(m_Race->ConfigID)) return;
    const Player* player = m_Context->Session.GetPlayer();
    if (!player) return;
    if (const GameConfig::Common::Ship* skin = BattleConfig::ShipRow(player->CurShipSkinID))
        m_Data->SpriteName = skin->ShipSprite;
}

void Ship::SpawnEntity() {
    IBattleEntities* entities = BattleServices::Entities();
    if (!entities) return;
    if (const GameConfig::Common::Ship* row = BattleConfig::ShipRow(m_Data->ConfigID)) {
        // Remembers that a view holds this record, so Destroy retires it instead of clearing it
        // under the view.
        m_ViewShown = true;
        entities->ShowShip(*m_Data, row->AssetName);
    }
}

void Ship::RotateShipWithMouse() {
    IBattleInput* input = BattleServices::Input();
    if (!input) return;
    Vec3 world = input->GetPointerWorldPosition();
    world.z = 0.f;
    const Vec3 d = world - m_Data->PlanetPosition;
    const float len = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    // A pointer on the planet's centre has no direction, and the test avoids dividing by zero.
    if (len > 0.00001f) RotateShip({d.x / len, d.y / len});
    else RotateShip({0.f, 0.f});
}

// Direction must have unit length, because its length scales the distance from the planet.
void Ship::RotateShip(Vec2 direction) {
    m_Data->Position = {m_Data->PlanetPosition.x + direction.x * m_Data->RotateRadius,
                        m_Data->PlanetPosition.y + direction.y * m_Data->RotateRadius, m_Data->PlanetPosition.z};
    m_Data->Rotation = Quat::FromZDegrees(ShipFlight::HeadingOf(direction));
}

void Ship::Launch() {
    if (auto* e = m_Context->ActorEvents()) e->ShipLaunch(m_Data->UID);
    m_Data->State = ShipState::Fly;
}

void Ship::Land(Planet* landPanet) {
    if (!IsAlive()) return;
    m_Data->RegisterCrewCount = 0;
    m_Data->State = ShipState::Land;
    if (landPanet) {
        // By index: a discarded crew member may end its race, which never touches this list.
        for (size_t i = 0; i < CrewList.size(); ++i) {
            Being* crew = CrewList[i];
            if (crew->IsAlive()) landPanet->AddLandBeing(crew);
        }
        landPanet->ResetBeingDirction();
    }
    CrewList.clear();
    RemoveShip();
}

void Ship::RemoveShip() {
    if (!IsAlive()) return;
    Level* level = Level::Current();
    // Looked up by UID while the record still holds it. The level gets the object back through
    // ParkShip only after Destroy has reset it.
    std::unique_ptr<Ship> self = level ? level->RemoveShip(m_Data->UID) : nullptr;
    // Must precede Destroy, which forgets the race.
    if (m_Race) m_Race->RemoveShip(this);
    Destroy();
    if (self && level) level->ParkShip(std::move(self));
}

void Ship::Destroy() {
    m_Race = nullptr;
    CrewList.clear();
    // The view may still fade out from this record: the level keeps it until it ends,
    // and the next life of this object gets a fresh one. Without a view nothing reads
    // it any more, so it is cleared and reused (no allocation per launch).
    Level* level = Level::Current();
    if (level && m_ViewShown) {
        level->RetireShipData(std::move(m_Data));
        // The move left m_Data null, and Data() dereferences it without a test, so a new record
        // takes its place at once.
        m_Data = std::make_unique<ShipData>();
    } else if (level) {
        m_Data->Clear();
    }
    m_ViewShown = false;
}

} // namespace GameLogic
