#pragma once
// The shared small windows (tips, system popup, loading curtain, ad offer,
// developer window) by class name in the UI window manager, and the session and
// window seams they fill. GameLogicModule calls RegisterCommonUITypes once.
namespace GameLogic {

void RegisterCommonUITypes();

} // namespace GameLogic
