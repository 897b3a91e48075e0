#pragma once
// The shared small windows (tips, system popup, loading curtain, ad offer,
// developer window) by class name in the UI window manager, the UI behaviours and the
// script's battle queries. GameLogicModule calls RegisterCommonUITypes once and wires
// the session and window seams they fill.
namespace GameLogic {

void RegisterCommonUITypes();

} // namespace GameLogic
