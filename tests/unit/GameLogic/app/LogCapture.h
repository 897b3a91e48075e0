#pragma once
// Kept for the test folders that include it by this path; the helper lives in support/.
#include "support/LogCapture.h"
