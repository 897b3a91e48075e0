/*
 * Answers questions about the running battle by planet index, for callers that need numbers,
 * points or a pass/fail result. Each query first looks up the level, planet or aimed ship it needs
 * and returns false with a reason in error when that is absent. The checks compare camera, HUD and
 * crew-drag geometry with fixed conditions, while the getters fill output parameters. Apart from
 * SetCameraZoom, which changes the camera, the queries only read the battle. Nothing is cached
 * between calls, so each answer reflects the moment it is asked.
 */
#include "GameLogic/ui/common/BattleScriptQueries.h"

#include "GameLogic/battle/Being.h"
#include "GameLogic/battle/CrewDrag.h"
#include "GameLogic/battle/Level.h"
#include "GameLogic/battle/Planet.h"
#include "GameLogic/battle/Race.h"
#include "GameLogic/battle/Ship.h"
#include "GameLogic/battle/ShipFlight.h"
#include "GameLogic/battle/flow/LevelManager.h"
#include "GameLogic/view/AimPreview.h"
#include "GameLogic/view/CameraFraming.h"
#include "GameLogic/view/EntityPlanet.h"
#include "GameLogic/view/LevelCameraManager.h"
#include "Engine/render/Camera.h"
#include "Engine/render/Screen.h"
#include "Engine/scene/Transform.h"

#include <cstdio>
#include <algorithm>
#include <cmath>

namespace GameLogic {

namespace {

// UIDs grow with creation, so the registry's order is the creation order.
Level* RunningLevel() { return LevelManager::IsValid() ? LevelManager::Instance().CurLevel() : nullptr; }

// The index is a position in the planet registry, counted from 0, not a UID. GetAimTarget reports
// the same kind of index, so its result can be passed to the other queries. The pointer belongs to
// the level.
const Planet* PlanetAt(int index, std::string& error) {
    Level* level = RunningLevel();
    if (!level) {
        error = "no level is running";
        return nullptr;
    }
    const auto& entries = level->PlanetSet().Entries();
    if (index < 0 || static_cast<size_t>(index) >= entries.size()) {
        error = "the level has " + std::to_string(entries.size()) + " planets";
        return nullptr;
    }
    return entries[static_cast<size_t>(index)].second.get();
}

// The ship waiting for its aim beside the selected planet, or null with the reason.
Ship* AimedShip(Level*& level, std::string& error) {
    // A non-null ship guarantees that level and its CurSelectedPlanet are set too, which the
    // callers rely on when they dereference them unchecked.
    level = RunningLevel();
    Planet* from = level ? level->CurSelectedPlanet : nullptr;
    Ship* ship = from ? from->CurrentShip() : nullptr;
    if (!ship || !ship->IsAlive() || ship->Data().State != ShipState::Aim) {
        error = "no ship is aimed";
        return nullptr;
    }
    return ship;
}

// Crew-drag distances depend on this factor, so the queries that convert between drags and counts
// must all take it from here to agree with each other.
float ScreenDensity() {
    return CrewDrag::Density(static_cast<float>(Engine::Screen::Width()), static_cast<float>(Engine::Screen::Height()));
}

// A drag goes toward the middle of the screen, so it stays on it.
Vec2 DragDirection(const Planet& planet) {
    const Engine::Camera* camera = Engine::Camera::Main();
    // Without a main camera the world origin stands in for the middle of the screen.
    const Engine::Vector3 at = camera ? camera->GetTransform()->Position() : Engine::Vector3{};
    const float dx = at.x - planet.Data.Position.x, dy = at.y - planet.Data.Position.y;
    const float len = std::hypot(dx, dy);
    // A planet within one world unit of the middle has no useful direction, and dividing by a
    // length near zero would be unstable, so the drag goes right.
    if (len < 1.f) return {1.f, 0.f};
    return {dx / len, dy / len};
}

} // namespace

bool BattleScriptQueries::CheckOpeningView(std::string& error) {
    const Level* level = RunningLevel();
    Engine::Camera* camera = Engine::Camera::Main();
    if (!level || !camera) {
        error = level ? "no camera" : "no level is running";
        return false;
    }
    const std::vector<CameraFraming::Circle> circles = CameraFraming::OpeningCircles(*level);
    // The home planet and two neighbours make three circles. With fewer, the opening view cannot
    // be judged, so this counts as a failure.
    if (circles.size() < 3) {
        error = "the level has no home planet with two neighbours";
        return false;
    }
    const std::vector<Engine::Rect> hud = LevelCameraManager::Instance().HudRects();
    // An empty HUD list would make the clearance test pass without testing anything, so it is an
    // error here and in CheckMapReachable.
    if (hud.empty()) {
        error = "the HUD reports nothing";
        return false;
    }
    const Engine::Vector3 at = camera->GetTransform()->Position();
    return CameraFraming::AllClear(circles, {at.x, at.y}, camera->OrthographicSize(),
                                   static_cast<float>(Engine::Screen::Width()),
                                   static_cast<float>(Engine::Screen::Height()), hud, &error);
}

// Passes when each planet alone, and then all planets together, can be framed clear of the HUD
// without panning or zooming past the camera's limits. It works on computed poses and leaves the
// real camera where it is.
bool BattleScriptQueries::CheckMapReachable(std::string& error) {
    const Level* level = RunningLevel();
    if (!level) {
        error = "no level is running";
        return false;
    }
    const LevelCameraManager& camera = LevelCameraManager::Instance();
    const std::vector<Engine::Rect> hud = camera.HudRects();
    if (hud.empty()) {
        error = "the HUD reports nothing";
        return false;
    }
    const float w = static_cast<float>(Engine::Screen::Width()), h = static_cast<float>(Engine::Screen::Height());
    const float range = camera.PanRange(), widest = camera.WidestZoom();
    const std::vector<Engine::Rect> clear = CameraFraming::ClearRects(w, h, hud);
    const std::vector<CameraFraming::Circle> circles = CameraFraming::PlanetCircles(*level);
    auto within = [range](const CameraFraming::Pose& p) {
        // The pan limit is a distance from the world origin. The small tolerance keeps a pose
        // lying exactly on the limit from failing through float rounding.
        return std::hypot(p.position.x, p.position.y) <= range + 1e-3f;
    };
    for (size_t i = 0; i < circles.size(); ++i) {
        // One planet at a time, so the error can name the first index that fails.
        const CameraFraming::Pose p = CameraFraming::FrameIn(
            clear, {circles[i]}, w, h, hud, LevelCameraManager::MinZoom, LevelCameraManager::MinZoom, widest, range);
        if (!p.fits || !within(p)) {
            error = "planet " + std::to_string(i) + " cannot be brought clear of the HUD within range " +
                    std::to_string(range);
            return false;
        }
    }
    // Framing each planet alone does not prove that the whole map fits, so all circles are tried
    // in a single pose as well.
    const CameraFraming::Pose all = CameraFraming::FrameIn(clear, circles, w, h, hud, widest,
                                                           LevelCameraManager::MinZoom, widest, range);
    if (!all.fits || !within(all)) {
        error = "the whole map does not fit clear of the HUD at the widest zoom " + std::to_string(widest);
        return false;
    }
    return true;
}

bool BattleScriptQueries::SetCameraZoom(float size, std::string& error) {
    if (!RunningLevel()) {
        error = "no level is running";
        return false;
    }
    LevelCameraManager::Instance().SetZoom(size);
    return true;
}

bool BattleScriptQueries::GetAimTarget(int& index, std::string& error) {
    // Stays -1 when the predicted flight lands on no planet. That is still a success: false means
    // that no ship is being aimed.
    index = -1;
    Level* level = nullptr;
    Ship* ship = AimedShip(level, error);
    if (!ship) return false;
    const FlightPrediction p = ShipFlight::Predict(*level, ship->Data(),
                                                   AimPreview::kPreviewSeconds); // as the preview shows it
    const auto& entries = level->PlanetSet().Entries();
    for (size_t i = 0; i < entries.size(); ++i)
        if (p.Lands() && entries[i].first == p.LandPlanetUID) index = static_cast<int>(i);
    return true;
}

// Gives the world point where a crew drag from this planet should end to pick count beings. A
// count of -1 asks for everyone and -2 for half, rounded down but at least one: a population of 7
// gives 3, and 1 gives 1.
bool BattleScriptQueries::GetCrewDragPoint(int index, int count, Engine::Vector2& at, std::string& error) {
    const Planet* planet = PlanetAt(index, error);
    if (!planet) return false;
    const int population = planet->Data.Population;
    if (count == -1) count = population;
    else if (count == -2) count = std::max(1, population / 2);
    const float density = ScreenDensity();
    const float start = CrewDrag::DragForCount(count, density, population);
    // A negative distance means that no drag yields this count.
    if (start < 0.f) {
        error = "no drag picks " + std::to_string(count) + " of " + std::to_string(population);
        return false;
    }
    // The middle of the count's step (a birth meanwhile moves the steps a little).
    const float next = count < population ? CrewDrag::DragForCount(count + 1, density, population) : -1.f;
    // If the count starts at 40 px and the next at 50 px, the point is at 45 px, away from both
    // edges. The full population has no next step, so the drag goes 8 density-scaled pixels past
    // its start.
    const float pixels = next > start ? 0.5f * (start + next) : start + 8.f * density;
    // Drag lengths are in screen pixels but planet positions are in world units, hence the
    // conversion.
    const float units = pixels / EntityPlanet::PixelsPerUnit();
    const Vec2 dir = DragDirection(*planet);
    at = {planet->Data.Position.x + dir.x * units, planet->Data.Position.y + dir.y * units};
    return true;
}

bool BattleScriptQueries::GetAimedCrew(int& crew, int& population, std::string& error) {
    Level* level = nullptr;
    const Ship* ship = AimedShip(level, error);
    if (!ship) return false;
    crew = ship->Data().RegisterCrewCount;
    // Reads the planet's current population, so it belongs with the crew count of the same call.
    population = level->CurSelectedPlanet->Data.Population;
    return true;
}

// Checks that the drag from one being to all of them is long enough to aim with, that the full
// count is not reached early, and that its mark can be reached on screen.
bool BattleScriptQueries::CheckCrewRange(int index, std::string& error) {
    const Planet* planet = PlanetAt(index, error);
    if (!planet) return false;
    const int population = planet->Data.Population;
    // With a single being, one and all are the same mark, so there is no range to measure.
    if (population < 2) {
        error = "planet " + std::to_string(index) + " has " + std::to_string(population) + " beings";
        return false;
    }
    const float density = ScreenDensity();
    const float one = CrewDrag::DragForCount(1, density, population);
    const float all = CrewDrag::DragForCount(population, density, population);
    // Dividing by the density makes the span comparable across screens: 300 px at density 2 counts
    // as 150.
    const float span = (all - one) / density;
    // Half a pixel before the mark must still give fewer than everyone, which shows that the full
    // count begins at the mark itself.
    const int justShort = CrewDrag::CountFromScreen(all - 0.5f, density, population);
    // The "all" mark must be on screen to be passed.
    const Engine::Camera* camera = Engine::Camera::Main();
    const float units = all / EntityPlanet::PixelsPerUnit();
    const Vec2 dir = DragDirection(*planet);
    // Stays true without a main camera, so the result then rests on the other two conditions.
    bool onScreen = true;
    if (camera) {
        const Engine::Vector3 s = camera->WorldToScreenPoint(
            {planet->Data.Position.x + dir.x * units, planet->Data.Position.y + dir.y * units, 0.f});
        onScreen = s.x >= 0.f && s.y >= 0.f && s.x <= Engine::Screen::Width() && s.y <= Engine::Screen::Height();
    }
    if (span >= kMinCrewRangePixels && justShort < population && onScreen) return true;
    error = "one to all over " + std::to_string(span) + " reference px (density " + std::to_string(density) + "), " +
            std::to_string(justShort) + " of " + std::to_string(population) + " just short of the all mark" +
            (onScreen ? "" : ", the all mark off screen");
    return false;
}

bool BattleScriptQueries::GetPlanetCentre(int index, Engine::Vector2& centre, std::string& error) {
    const Planet* planet = PlanetAt(index, error);
    if (!planet) return false;
    centre = {planet->Data.Position.x, planet->Data.Position.y};
    return true;
}

bool BattleScriptQueries::GetPlanetOwner(int index, std::string& owner, std::string& error) {
    const Planet* planet = PlanetAt(index, error);
    if (!planet) return false;
    // The ownerless case comes first because the last branch reads the owner's ConfigID. Other
    // races are reported by that number as text.
    if (!planet->Owner()) owner = "none";
    else if (planet->IsPlayerPlanet()) owner = "player";
    else owner = std::to_string(planet->Owner()->ConfigID);
    return true;
}

// Centre and radius are both in screen pixels, unlike GetPlanetCentre, which answers in world
// units.
bool BattleScriptQueries::GetPlanetScreenDisc(int index, Engine::Vector2& centre, float& radius, std::string& error) {
    const Planet* planet = PlanetAt(index, error);
    if (!planet) return false;
    Engine::Camera* camera = Engine::Camera::Main();
    if (!camera) {
        error = "no camera";
        return false;
    }
    const Vec3 p = planet->Data.Position;
    const Engine::Vector3 s = camera->WorldToScreenPoint({p.x, p.y, 0.f});
    // A radius of zero or less counts as 1, leaving Size alone to set the world radius.
    centre = {s.x, s.y};
    // The body: Size x Radius world units, as the view draws it.
    const float world = planet->Data.Size * (planet->Data.Radius > 0.f ? planet->Data.Radius : 1.f);
    // The screen height spans twice the orthographic size in world units. A world radius of 2 on a
    // 1080 px high screen at size 10 gives 2 * 1080 / 20 = 108 px.
    radius = world * static_cast<float>(Engine::Screen::Height()) / (2.f * camera->OrthographicSize());
    return true;
}

// Writes one text line per planet, then per being, then per ship, each group in registry order, so
// two snapshots can be compared as strings. Floats are cut to four decimals, which hides smaller
// differences.
bool BattleScriptQueries::BattleSnapshot(std::string& snapshot, std::string& error) {
    const Level* level = RunningLevel();
    if (!level) {
        error = "no level is running";
        return false;
    }
    std::string out;
    char line[160];
    for (const auto& [uid, planet] : level->PlanetSet().Entries()) {
        const PlanetData& d = planet->Data;
        // Owner 0 stands for a planet without an owner. snprintf bounds each line to the buffer,
        // so a longer format needs a larger one.
        std::snprintf(line, sizeof line, "planet %d owner %d population %d resource %d state %d\n", uid,
                      planet->Owner() ? planet->Owner()->ConfigID : 0, d.Population, d.Resource,
                      static_cast<int>(d.State));
        out += line;
    }
    for (const auto& [uid, being] : level->BeingSet().Entries()) {
        const BeingData& d = being->Data;
        std::snprintf(line, sizeof line, "being %d angle %.4f at %.4f %.4f hp %d\n", uid, d.Angle, d.Position.x,
                      d.Position.y, d.CurHP);
        out += line;
    }
    for (const auto& [uid, ship] : level->ShipSet().Entries()) {
        const ShipData& d = ship->Data();
        std::snprintf(line, sizeof line, "ship %d state %d at %.4f %.4f crew %d\n", uid, static_cast<int>(d.State),
                      d.Position.x, d.Position.y, d.RegisterCrewCount);
        out += line;
    }
    // Assigned only once complete, so a failed call leaves the caller's string as it was.
    snapshot = std::move(out);
    return true;
}

} // namespace GameLogic
