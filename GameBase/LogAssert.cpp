/*
 * Turns a false condition into an error line; message must not be null, since it is appended to a
 * std::string.
 */
#include "GameBase/LogAssert.h"

#include "Engine/app/Logger.h"

#include <string>

namespace GameBase {

void LogAssert(bool condition, const char* message) {
    if (!condition) Engine::Logger::Write(Engine::LogLevel::Error, std::string("Assert failed: ") + message);
}

} // namespace GameBase
