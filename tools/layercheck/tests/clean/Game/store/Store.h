#pragma once
#include "../app/Session.h"
