#include "Game/app/Session.h"
#include "Game/ui/Window.h"
