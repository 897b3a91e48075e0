#include "Game/app/Session.h"
#include <vector>
