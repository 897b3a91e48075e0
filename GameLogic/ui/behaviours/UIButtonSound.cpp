/*
 * Reads a button's sound number from its serialized fields and, on each click, passes that number
 * to the class-wide listeners.
 */
#include "GameLogic/ui/behaviours/UIButtonSound.h"

#include "Engine/scene/Properties.h"

namespace GameLogic {

void UIButtonSound::Deserialize(const Engine::Properties& fields) {
    Engine::Component::Deserialize(fields);
    clickSound = fields.GetInt("clickSound", clickSound);
}

void UIButtonSound::OnPointerClick(Framework::PointerEventData&) {
    if (_playSoundAction.Count() > 0) _playSoundAction.Invoke(clickSound);
}

} // namespace GameLogic
