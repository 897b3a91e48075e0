#pragma once
// GameConst: the game's small table of shared constants.
#include <array>

namespace GameLogic {

class GameConst {
public:
    static constexpr float ShipHideTime = 0.5f;
    static constexpr float LoadingdMinExistTime = 0.5f;
    static constexpr float LoadingFadeAniTime = 1.0f;
    // Colour and status-item sprite of enemy race i.
    static constexpr std::array<const char*, 3> EnemyColorCode = {"#A08900", "#0576A2", "#902233"};
    static constexpr std::array<const char*, 3> EnemyColorAsset = {"Icon_Bulb_1", "Icon_Bulb_2", "Icon_Bulb_3"};
    static constexpr const char* PlayerColor = "#00AC50"; // every race's colour at construction
    static constexpr const char* TipsDefaultColor = "#ffffff";
    static constexpr int TipsDefaultFontSize = 46;
};

} // namespace GameLogic
