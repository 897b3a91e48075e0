#pragma once
// InterstitialAdInteractionListener: a shown interstitial's callbacks; the game
// acts on none.
#include "GameLogic/services/IAdInteractionListener.h"

namespace GameLogic {

class InterstitialAdInteractionListener : public IAdInteractionListener {};

} // namespace GameLogic
