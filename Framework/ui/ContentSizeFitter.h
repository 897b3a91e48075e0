#pragma once
// ContentSizeFitter: resizes its rectangle to what its layout group or graphic
// asks for (a scroll view's content growing with its items, a label's background).
#include "Engine/scene/Component.h"

namespace Framework {

class ContentSizeFitter : public Engine::Component {
public:
    enum class FitMode { Unconstrained, PreferredSize };
    std::string TypeName() const override { return "ContentSizeFitter"; }
    void Deserialize(const Engine::Properties& fields) override;
    std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<ContentSizeFitter>(*this); }

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void SetLayout();
};

} // namespace Framework
