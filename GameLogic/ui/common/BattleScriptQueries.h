#pragma once
// BattleScriptQueries: answers the automation scripts' planet questions from the
// running level (planets in creation order, their centres and owners, the aimed
// ship's predicted landing) and whether the camera shows the opening planets.
#include "Framework/automation/IScriptGameQueries.h"

namespace GameLogic {

class BattleScriptQueries : public Framework::IScriptGameQueries {
public:
    bool GetPlanetCentre(int index, Engine::Vector2& centre, std::string& error) override;
    bool GetPlanetOwner(int index, std::string& owner, std::string& error) override;
    // Through the main camera as it stands and the HUD's rectangles as it reports them.
    bool CheckOpeningView(std::string& error) override;
    // Through the camera's pan range and widest zoom on this screen, and the HUD's rectangles.
    bool CheckMapReachable(std::string& error) override;
    bool GetAimTarget(int& index, std::string& error) override;
    bool SetCameraZoom(float size, std::string& error) override;
    bool GetPlanetScreenDisc(int index, Engine::Vector2& centre, float& radius, std::string& error) override;
    bool BattleSnapshot(std::string& snapshot, std::string& error) override;
    // By CrewDrag's count, the one the planet view uses, on this screen and camera.
    bool GetCrewDragPoint(int index, int count, Engine::Vector2& at, std::string& error) override;
    bool GetAimedCrew(int& crew, int& population, std::string& error) override;
    bool CheckCrewRange(int index, std::string& error) override;
    // The promise CheckCrewRange checks: one being to all over this many reference pixels.
    static constexpr float kMinCrewRangePixels = 150.f;
};

} // namespace GameLogic
