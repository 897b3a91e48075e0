/*
 * Reads the colour fields common to drawn UI objects and looks up their rectangle.
 */
#include "Framework/ui/Graphic.h"

#include "Engine/scene/GameObject.h"
#include "Engine/scene/Properties.h"
#include "Framework/ui/RectTransform.h"

namespace Framework {

void Graphic::Deserialize(const Engine::Properties& f) {
    color = f.GetColor("color", color);
    // Read after color, so it replaces the alpha color brought.
    if (f.Has("alpha")) color.a = f.GetFloat("alpha", color.a);
    raycastTarget = f.GetBool("raycastTarget", raycastTarget);
}

RectTransform* Graphic::Rect() const { return RectTransform::Of(GetGameObject()); }

} // namespace Framework
