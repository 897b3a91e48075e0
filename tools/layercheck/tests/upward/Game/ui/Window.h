#pragma once
#include "Game/app/Session.h"
