#include "Game/app/Session.h"
#include "../ui/Window.h"
