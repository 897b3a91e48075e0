/*
 * Ties UI component classes to the string names the engine's component registry knows them by. It
 * runs as one flat sequence of registrations and keeps no state of its own.
 */
#include "Framework/ui/UIComponents.h"

#include "Engine/scene/ComponentRegistry.h"
#include "Framework/ui/Button.h"
#include "Framework/ui/CanvasGroup.h"
#include "Framework/ui/CanvasScaler.h"
#include "Framework/ui/ContentSizeFitter.h"
#include "Framework/ui/EventTrigger.h"
#include "Framework/ui/GridLayoutGroup.h"
#include "Framework/ui/HorizontalOrVerticalLayoutGroup.h"
#include "Framework/ui/Image.h"
#include "Framework/ui/InputField.h"
#include "Framework/ui/LongPressButton.h"
#include "Framework/ui/LoopGridView.h"
#include "Framework/ui/LoopListView.h"
#include "Framework/ui/RectMask2D.h"
#include "Framework/ui/RectTransform.h"
#include "Framework/ui/ScrollRect.h"
#include "Framework/ui/Slider.h"
#include "Framework/ui/Text.h"

namespace Framework {

// The class is a template argument and the name a plain string, so the compiler does not check
// that they agree. Renaming a class leaves its string as it was, while editing a string changes
// the name that layouts and prefabs have to use. A new component needs its own line here to get a
// name from this function.
void RegisterUIComponents() {
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<RectTransform>("RectTransform");
    ComponentRegistry::Register<CanvasScaler>("CanvasScaler");
    ComponentRegistry::Register<Image>("Image");
    ComponentRegistry::Register<Text>("Text");
    ComponentRegistry::Register<CanvasGroup>("CanvasGroup");
    ComponentRegistry::Register<RectMask2D>("RectMask2D");
    ComponentRegistry::Register<Button>("Button");
    ComponentRegistry::Register<Slider>("Slider");
    ComponentRegistry::Register<ScrollRect>("ScrollRect");
    ComponentRegistry::Register<InputField>("InputField");
    ComponentRegistry::Register<LongPressButton>("LongPressButton");
    ComponentRegistry::Register<EventTrigger>("EventTrigger");
    // The two concrete groups are registered separately, though one header brings in both.
    ComponentRegistry::Register<HorizontalLayoutGroup>("HorizontalLayoutGroup");
    ComponentRegistry::Register<VerticalLayoutGroup>("VerticalLayoutGroup");
    ComponentRegistry::Register<GridLayoutGroup>("GridLayoutGroup");
    ComponentRegistry::Register<LayoutElement>("LayoutElement");
    ComponentRegistry::Register<ContentSizeFitter>("ContentSizeFitter");
    ComponentRegistry::Register<LoopListView>("LoopListView");
    ComponentRegistry::Register<LoopGridView>("LoopGridView");
    ComponentRegistry::Register<LoopListViewItem>("LoopListViewItem");
}

} // namespace Framework
