#pragma once
// Registers the small UI behaviours by the names layouts use ("TScrollRect",
// "UIButtonSound", "CircleLayout", "FloatAnimation", "TypeWriterEffect",
// "TouchButtonAni", "SafeAreaUtils"). RegisterCommonUITypes calls it.
namespace GameLogic {

void RegisterUIBehaviourTypes();

} // namespace GameLogic
