#pragma once
// The tutorial's by-name types: the seven steps ("GameLogic.Guide_Introduce1" ...,
// states of a level's machine). Its window, drawing components and session hook are
// wired by GameLogicModule.
namespace GameBase {
class CodeModule;
}

namespace GameLogic {

void RegisterGuideTypes(GameBase::CodeModule& module);

} // namespace GameLogic
