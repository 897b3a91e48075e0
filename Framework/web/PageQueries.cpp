/*
 * Answers questions the web page asks about the running game, as JSON text. The exported C
 * function at the end passes its strings to PageQueries::Answer, which picks a branch by the first
 * one and reads the UI, the level, the camera, the screen or the renderer. Each answer is an
 * object with "ok"; a failed one carries "error" instead of data.
 */
#include "Framework/web/PageQueries.h"

#include "Engine/app/Application.h"
#include "Engine/app/Logger.h"
#include "Engine/render/Camera.h"
#include "Engine/render/Renderer.h"
#include "Engine/render/Screen.h"
#include "Engine/scene/Transform.h"
#include "Framework/automation/IScriptGameQueries.h"
#include "Framework/automation/IScriptUIQueries.h"
#include "Framework/automation/ScriptRunner.h"
#include "Framework/ui/UIModule.h"

#include <emscripten.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <string>

namespace Framework {

namespace {

// Keeps the last answer alive after Answer returns its c_str(). The next query overwrites it, so
// the caller must copy the text before asking again.
std::string g_answer;

nlohmann::json Fail(const std::string& why) { return {{"ok", false}, {"error", why}}; }

// "ok" means the element was found, not that it can be seen: a hidden one still answers, with
// "visible" false.
nlohmann::json Element(const std::string& window, const std::string& path) {
    IScriptUIQueries* ui = ScriptRunner::UIQueries();
    if (!ui) return Fail("no UI");
    ScriptElement e;
    std::string error;
    if (!ui->FindElement(window, path, e, error)) return Fail(error);
    return {{"ok", true},
            {"visible", e.visible},
            {"x", e.screenCentre.x},
            {"y", e.screenCentre.y},
            {"text", e.text},
            {"rect", {e.screenRect.x, e.screenRect.y, e.screenRect.width, e.screenRect.height}}};
}

// A level without a main camera also fails, because the centre has to be projected from the z = 0
// plane to the screen. The owner lookup does not decide "ok". The index comes through atoi, so
// text that is not a number asks for planet 0.
nlohmann::json Planet(int index) {
    IScriptGameQueries* game = ScriptRunner::GameQueries();
    Engine::Camera* camera = Engine::Camera::Main();
    if (!game || !camera) return Fail("no level");
    Engine::Vector2 c;
    std::string error, owner;
    if (!game->GetPlanetCentre(index, c, error)) return Fail(error);
    game->GetPlanetOwner(index, owner, error);
    const Engine::Vector3 s = camera->WorldToScreenPoint({c.x, c.y, 0.f});
    return {{"ok", true}, {"x", s.x}, {"y", s.y}, {"owner", owner}};
}

// The player's ship waiting to be aimed: its crew, its planet's population and the
// planet (index) it is predicted to land on (-1: none). Not ok when none waits.
nlohmann::json Aim() {
    // Only GetAimedCrew decides success; target starts at -1 and keeps it unless GetAimTarget
    // writes another index.
    IScriptGameQueries* game = ScriptRunner::GameQueries();
    if (!game) return Fail("no level");
    int crew = 0, population = 0, target = -1;
    std::string error;
    if (!game->GetAimedCrew(crew, population, error)) return Fail(error);
    game->GetAimTarget(target, error);
    return {{"ok", true}, {"crew", crew}, {"population", population}, {"target", target}};
}

// Here x and y are the camera's own position, not a point on the screen as in Planet.
nlohmann::json CameraState() {
    Engine::Camera* camera = Engine::Camera::Main();
    if (!camera) return Fail("no camera");
    const Engine::Vector3 p = camera->GetTransform()->Position();
    return {{"ok", true}, {"size", camera->OrthographicSize()}, {"x", p.x}, {"y", p.y}};
}

} // namespace

const char* PageQueries::Answer(const char* what, const char* a, const char* b) {
    // Null arguments become empty strings, since building a std::string from a null pointer is
    // undefined.
    const std::string w = what ? what : "", x = a ? a : "", y = b ? b : "";
    nlohmann::json j;
    if (w == "element") j = Element(x, y);
    else if (w == "window") {
        IScriptUIQueries* ui = ScriptRunner::UIQueries();
        // A closed window is still a successful answer: "ok" is true and "open" is false.
        j = ui ? nlohmann::json{{"ok", true}, {"open", ui->IsWindowOpen(x)}} : Fail("no UI");
    } else if (w == "planet") j = Planet(std::atoi(x.c_str()));
    else if (w == "camera") j = CameraState();
    else if (w == "aim") j = Aim();
    else if (w == "screen") {
        const ScreenFit& fit = UIModule::Instance().Fit();
        // The frame counter lets the page tell whether two answers come from the same frame.
        j = {{"ok", true},
             {"width", Engine::Screen::Width()},
             {"height", Engine::Screen::Height()},
             {"safe",
              {Engine::Screen::SafeArea().x, Engine::Screen::SafeArea().y, Engine::Screen::SafeArea().width,
               Engine::Screen::SafeArea().height}},
             {"frame", Engine::Application::Instance().Time().frameCount},
             {"fits", fit.Fits()},
             {"smallestText", fit.SmallestTextPoints()},
             {"smallestTextPath", fit.SmallestTextPath()},
             {"offender", fit.Offender()}};
    } else if (w == "render") {
        // The world's drawn size beside the output's: the world may be scaled, the UI never.
        Engine::Renderer& r = Engine::Renderer::Instance();
        j = {{"ok", true},
             {"scale", r.WorldScale()},
             {"worldWidth", r.WorldWidth()},
             {"worldHeight", r.WorldHeight()},
             {"width", Engine::Screen::Width()},
             {"height", Engine::Screen::Height()},
             {"sprites", r.Stats().spritesDrawn},
             {"texts", r.Stats().textsDrawn},
             {"primitives", r.Stats().primitivesDrawn}};
    } else if (w == "log") {
        // A line in the game's log: how a test tells a waiting script what it did.
        Engine::Logger::Write(Engine::LogLevel::Info, x);
        j = {{"ok", true}};
    } else j = Fail("unknown query " + w);
    g_answer = j.dump();
    return g_answer.c_str();
}

} // namespace Framework

// extern "C" keeps the name unmangled and EMSCRIPTEN_KEEPALIVE stops the linker from dropping a
// function with no C++ caller, so the page can call it by this name.
extern "C" EMSCRIPTEN_KEEPALIVE const char* quarvel_query(const char* what, const char* a, const char* b) {
    return Framework::PageQueries::Answer(what, a, b);
}
