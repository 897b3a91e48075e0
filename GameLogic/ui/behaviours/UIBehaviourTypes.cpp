/*
 * Ties each behaviour class to a string in the component registry, so that layouts can refer to it
 * by name. It has to run before a layout using these names is loaded.
 */
#include "GameLogic/ui/behaviours/UIBehaviourTypes.h"

#include "Engine/scene/ComponentRegistry.h"
#include "GameLogic/ui/behaviours/CircleLayout.h"
#include "GameLogic/ui/behaviours/FloatAnimation.h"
#include "GameLogic/ui/behaviours/SafeAreaUtils.h"
#include "GameLogic/ui/behaviours/TScrollRect.h"
#include "GameLogic/ui/behaviours/TouchButtonAni.h"
#include "GameLogic/ui/behaviours/TypeWriterEffect.h"
#include "GameLogic/ui/behaviours/UIButtonSound.h"

namespace GameLogic {

void RegisterUIBehaviourTypes() {
    using Engine::ComponentRegistry;
    // The strings must match the layouts exactly; renaming a class needs no change to its string,
    // but changing a string breaks the layouts that use it.
    ComponentRegistry::Register<TScrollRect>("TScrollRect");
    ComponentRegistry::Register<UIButtonSound>("UIButtonSound");
    ComponentRegistry::Register<CircleLayout>("CircleLayout");
    ComponentRegistry::Register<FloatAnimation>("FloatAnimation");
    ComponentRegistry::Register<TypeWriterEffect>("TypeWriterEffect");
    ComponentRegistry::Register<TouchButtonAni>("TouchButtonAni");
    ComponentRegistry::Register<SafeAreaUtils>("SafeAreaUtils");
}

} // namespace GameLogic
