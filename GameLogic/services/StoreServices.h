#pragma once
// The store services' registration: the login, local sign-in and local ad windows
// by class name, and the ad offer's seam. GameLogicModule calls it once.
namespace GameLogic {

void RegisterStoreServices();

} // namespace GameLogic
