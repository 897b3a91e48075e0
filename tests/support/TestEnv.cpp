// Linked into every unit-test executable: headless drivers and the paths of the
// source tree and the built content package, unless the caller set them already.
#include <cstdlib>

namespace {
struct TestEnv {
    TestEnv() {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        setenv("QUARVEL_CONTENT", QUARVEL_TEST_CONTENT, 0);
        setenv("QUARVEL_SOURCE", QUARVEL_TEST_SOURCE, 0);
    }
} g_testEnv;
} // namespace
