#pragma once
// The tutorial's by-name types: the seven steps ("GameLogic.Guide_Introduce1" ...,
// states of a level's machine), the guide window and its drawing components, and
// the session's GuideManager.Init hook. Call once at start-up.
namespace GameBase {
class CodeModule;
}

namespace GameLogic {

void RegisterGuideTypes(GameBase::CodeModule& module);

} // namespace GameLogic
