#pragma once
// BannerInteractionListener: a shown banner's callbacks; the game acts on none.
#include "GameLogic/services/IAdInteractionListener.h"

namespace GameLogic {

class BannerInteractionListener : public IAdInteractionListener {};

} // namespace GameLogic
