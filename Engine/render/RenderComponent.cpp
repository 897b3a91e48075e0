/*
 * Enters drawables in the renderer's list while they are enabled and turns sorting layer names
 * into the numbers the renderer sorts by.
 */
#include "Engine/render/RenderComponent.h"

#include "Engine/app/Logger.h"
#include "Engine/render/Renderer.h"
#include "Engine/scene/Properties.h"

#include <map>
#include <string>

namespace Engine {
namespace {
// Built on first use and not freed, so it can be used during static initialisation and exit.
std::map<std::string, int, std::less<>>& Layers() {
    static auto* m = new std::map<std::string, int, std::less<>>{
        {"Default", 0}, {"Background", -100}, {"Foreground", 100}, {"UI", 1000}};
    return *m;
}
} // namespace

RenderComponent::~RenderComponent() { Renderer::Instance().RemoveRenderable(this); }

int RenderComponent::SortingLayerValue(std::string_view name) {
    auto it = Layers().find(name);
    if (it != Layers().end()) return it->second;
    Logger::Write(LogLevel::Warning, "Unknown sorting layer '" + std::string(name) + "'; using Default");
    return 0;
}

// Redefining a name replaces its value, but components that already resolved it keep the old
// number, so define layers before deserializing.
void RenderComponent::DefineSortingLayer(std::string_view name, int value) { Layers()[std::string(name)] = value; }

void RenderComponent::OnEnable() { Renderer::Instance().AddRenderable(this); }

void RenderComponent::OnDisable() { Renderer::Instance().RemoveRenderable(this); }

// A number is taken as it stands; an absent layer or order keeps the present value.
void RenderComponent::DeserializeSorting(const Properties& fields) {
    const Properties& layer = fields["sortingLayer"];
    if (layer.IsString()) m_sortingLayer = SortingLayerValue(layer.AsString());
    else if (layer.IsNumber()) m_sortingLayer = layer.AsInt();
    m_sortingOrder = fields.GetInt("sortingOrder", m_sortingOrder);
}

} // namespace Engine
