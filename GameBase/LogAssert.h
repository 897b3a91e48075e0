#pragma once
// The base library's assertion: it only logs (at error level) and never stops
// the program.
namespace GameBase {
void LogAssert(bool condition, const char* message);
}
