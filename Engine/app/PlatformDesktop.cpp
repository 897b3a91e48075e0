// The desktop's Platform: SDL's screen saver switch; leaving quits.
#include "Engine/app/Platform.h"

#include "Engine/app/Application.h"

#include <SDL.h>

namespace Engine {

void Platform::KeepScreenAwake(bool on) {
    if (on) SDL_DisableScreenSaver();
    else SDL_EnableScreenSaver();
}

void Platform::GuardLeaving(bool) {}

void Platform::LeaveToSystem() { Application::Instance().Quit(0); }

void Platform::AskUpright(bool) {}

void Platform::Vibrate(int) {}

} // namespace Engine
