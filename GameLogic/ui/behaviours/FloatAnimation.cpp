/*
 * Runs one endless tween on the object's height, started on enable and killed on disable or
 * destroy. The peak is measured from the position stored in Awake, which therefore has to run
 * before the tween starts.
 */
#include "GameLogic/ui/behaviours/FloatAnimation.h"

#include "Engine/anim/Tweens.h"
#include "Engine/scene/GameObject.h"
#include "Engine/scene/Properties.h"

namespace GameLogic {

void FloatAnimation::Deserialize(const Engine::Properties& f) {
    Engine::Behaviour::Deserialize(f);
    floatHeight = f.GetFloat("floatHeight", floatHeight);
    floatDuration = f.GetFloat("floatDuration", floatDuration);
}

std::unique_ptr<Engine::Component> FloatAnimation::Clone() const {
    // Copies the settings only, so the copy does not hold this object's running tween.
    auto copy = std::make_unique<FloatAnimation>();
    copy->floatHeight = floatHeight;
    copy->floatDuration = floatDuration;
    return copy;
}

void FloatAnimation::Awake() { m_OriginalPos = GetTransform()->Position(); }

void FloatAnimation::OnEnable() { StartFloating(); }

void FloatAnimation::OnDisable() { EndFloating(); }

void FloatAnimation::OnDestroy() { EndFloating(); }

void FloatAnimation::StartFloating() {
    m_FloatingTween.Kill();
    // The target is absolute: from a stored y of 1 and the default height it is 1.2, however often
    // the tween restarts.
    m_FloatingTween = Engine::Tweens::MoveY(GetTransform(), m_OriginalPos.y + floatHeight, floatDuration)
                          .SetEase(Engine::Ease::InOutSine)
                          .SetLoops(-1, Engine::LoopType::Yoyo);
}

void FloatAnimation::EndFloating() { m_FloatingTween.Kill(); }

} // namespace GameLogic
