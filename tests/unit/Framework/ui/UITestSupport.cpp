/*
 * Builds the UI objects that tests place by hand: a named object under the given parent, its rect
 * sized and positioned, with an Image added.
 */
#include "unit/Framework/ui/UITestSupport.h"

#include "Framework/ui/Image.h"

namespace UITest {

Engine::GameObject* Fixture::Box(const std::string& name, Engine::Transform* parent, Engine::Vector2 pos,
                                 Engine::Vector2 size) {
    Engine::GameObject* go = Engine::GameObject::Create(name, parent);
    auto* rt = Framework::RectTransform::Of(go);
    rt->sizeDelta = size;
    rt->SetAnchoredPosition(pos);
    go->AddComponent<Framework::Image>();
    return go;
}

} // namespace UITest
