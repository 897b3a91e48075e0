#pragma once
// LevelMapBGRandom: the battle's star field. Fills the level's background size
// with randomly chosen, randomly turned tiles, laid out in pixels (100 per world
// unit) around the origin. Owns its tile objects (children of its object).
#include "Engine/scene/Component.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace GameLogic {

class LevelMapBGRandom : public Engine::Component {
public:
    std::string TypeName() const override { return "GameLogic.LevelMapBGRandom"; }
    std::unique_ptr<Engine::Component> Clone() const override;
    // Fields: PreviewHW [w, h], BGUnitList [sprite names], CameraRange, MapRange.
    void Deserialize(const Engine::Properties& fields) override;

    void GenerateRandomStarBackground(int levelID, float spriteSize);
    void ClearExistingBackground();
    void GenerateRandomStarBackgroundPreview(float spriteSize);
    // Tiles width x height pixels (what both generators do).
    void GenerateTiles(int width, int height, float spriteSize);
    // Debug circles (green camera range, red map range) when debug drawing is on.
    void DrawGizmos() const;

    std::pair<int, int> PreviewHW{0, 0};
    float CameraRange = 0.f;
    float MapRange = 0.f;
    std::vector<std::string> BGUnitList;
    std::array<float, 4> m_PossibleRotations{0.f, 90.f, 180.f, 270.f};

    // The star-field component of the scene object "LevelMapBGRandom", made from its
    // plain data fields when the scene gives only those; null without the object.
    static LevelMapBGRandom* FindInScene();
};

} // namespace GameLogic
