#pragma once
// The launcher's resources compiled into the executable (generated from
// GameMain/launcher/builtin): registers them with Engine::BuiltinAssets.
namespace GameMain {

void RegisterBuiltinResources();

} // namespace GameMain
