/*
 * Binds four component types to the names files use for them; ComponentRegistry::Create returns
 * null for these names until this has run.
 */
#include "Engine/render/Camera.h"
#include "Engine/render/SpriteRenderer.h"
#include "Engine/render/TextLabel.h"
#include "Engine/scene/ComponentRegistry.h"
#include "Engine/scene/DataComponent.h"

namespace Engine {

void RegisterEngineComponents() {
    ComponentRegistry::Register<DataComponent>("Data");
    ComponentRegistry::Register<SpriteRenderer>("SpriteRenderer");
    ComponentRegistry::Register<TextLabel>("TextLabel");
    ComponentRegistry::Register<Camera>("Camera");
}

} // namespace Engine
