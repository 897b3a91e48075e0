#include "Window.h"
#include <Game/store/Store.h>
