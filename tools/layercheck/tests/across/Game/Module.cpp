#include "Game/ui/Window.h"
#include "Game/store/Store.h"
