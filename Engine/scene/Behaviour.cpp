/*
 * Unregisters a behaviour from the SceneManager on destruction if it still holds a tick slot.
 */
#include "Engine/scene/Behaviour.h"

#include "Engine/scene/SceneManager.h"

namespace Engine {

Behaviour::Behaviour() = default;

Behaviour::~Behaviour() {
    if (m_tickSlot >= 0) SceneManager::Instance().UnregisterBehaviour(this);
}

} // namespace Engine
