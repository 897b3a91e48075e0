#pragma once
// Registers the UI component types by name so layouts and prefabs can use them
// ("RectTransform", "Image", "Text", "Button", "Slider", "ScrollRect", ...). Called
// by UIModule::Initialize; safe to call again.
namespace Framework {
void RegisterUIComponents();
}
