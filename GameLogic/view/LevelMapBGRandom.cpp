/*
 * Builds a star background as a grid of sprite tiles under one scene object. FindInScene gets the
 * component, making it from plain scene data if needed; the generators then pick a size, from the
 * level's config row or from PreviewHW, and pass it to GenerateTiles. Every build that goes ahead
 * first clears the earlier tiles and scale, so it can be repeated on the same object.
 */
#include "GameLogic/view/LevelMapBGRandom.h"

#include "Engine/app/Random.h"
#include "Engine/render/Camera.h"
#include "Engine/render/RenderComponent.h"
#include "Engine/render/Renderer.h"
#include "Engine/render/SpriteRenderer.h"
#include "Engine/scene/DataComponent.h"
#include "Engine/scene/GameObject.h"
#include "Engine/scene/Properties.h"
#include "Framework/core/Log.h"
#include "Framework/core/Random.h"
#include "GameLogic/app/BattleConfig.h"
#include "GameProto/Common/Level.h"

namespace GameLogic {

std::unique_ptr<Engine::Component> LevelMapBGRandom::Clone() const { return std::make_unique<LevelMapBGRandom>(*this); }

// Fields that are absent keep their present values, and PreviewHW is read only when it is an
// array, width first.
void LevelMapBGRandom::Deserialize(const Engine::Properties& fields) {
    Engine::Component::Deserialize(fields);
    const Engine::Properties& hw = fields["PreviewHW"];
    if (hw.IsArray()) PreviewHW = {hw.At(0).AsInt(), hw.At(1).AsInt()};
    CameraRange = fields.GetFloat("CameraRange", CameraRange);
    MapRange = fields.GetFloat("MapRange", MapRange);
    if (fields.Has("BGUnitList")) BGUnitList = fields.GetStringList("BGUnitList");
}

LevelMapBGRandom* LevelMapBGRandom::FindInScene() {
    Engine::GameObject* go = Engine::GameObject::Find("LevelMapBGRandom");
    if (!go) return nullptr;
    if (auto* bg = go->GetComponent<LevelMapBGRandom>()) return bg;
    // The scene may carry the star field's fields as plain data: build the component from them.
    auto* data = go->GetComponent<Engine::DataComponent>();
    if (!data || !data->Data().Has("BGUnitList")) return nullptr;
    auto bg = std::make_unique<LevelMapBGRandom>();
    bg->Deserialize(data->Data());
    // The object takes ownership of the new component, so the next call finds it through
    // GetComponent and does not build a second one.
    return static_cast<LevelMapBGRandom*>(go->AttachComponent(std::move(bg)));
}

// Destroys every child of the object, not just the tiles, so nothing else should be parented here.
void LevelMapBGRandom::ClearExistingBackground() {
    Engine::Transform* t = GetTransform();
    if (!t) return;
    t->SetLocalScale(1.f);
    // Goes from last to first because immediate destruction shortens the child list, and a forward
    // loop would skip entries.
    for (int i = t->ChildCount() - 1; i >= 0; --i)
        Engine::GameObject::DestroyImmediate(t->GetChild(i)->GetGameObject());
}

// Without a config row for the level nothing is built, and tiles from an earlier level stay.
void LevelMapBGRandom::GenerateRandomStarBackground(int levelID, float spriteSize) {
    const GameConfig::Common::Level* row = BattleConfig::LevelRow(levelID);
    if (!row) return;
    GenerateTiles(row->BGWidth, row->BGHeight, spriteSize);
}

void LevelMapBGRandom::GenerateRandomStarBackgroundPreview(float spriteSize) {
    if (PreviewHW.first < 256 || PreviewHW.second < 256) {
        Framework::Log::Warning("预览尺寸太小");
        return;
    }
    GenerateTiles(PreviewHW.first, PreviewHW.second, spriteSize);
}

void LevelMapBGRandom::GenerateTiles(int width, int height, float spriteSize) {
    Engine::Transform* self = GetTransform();
    const int step = static_cast<int>(spriteSize);
    // These checks come before the clearing, so a refused call leaves the old background standing.
    // A spriteSize below 1 truncates to a step of 0, which would loop forever.
    if (!self || step <= 0 || BGUnitList.empty()) {
        if (BGUnitList.empty()) Framework::Log::Error("星空背景没有可用的图块");
        return;
    }
    // A restart or the next level builds over the same object: start from no tiles and
    // scale 1, or tiles pile up and the new ones land in the already scaled parent.
    ClearExistingBackground();
    for (int y = 0; y < height; y += step) {
        for (int x = 0; x < width; x += step) {
            const std::string* sprite = Framework::Random::RandomPick(BGUnitList);
            Engine::GameObject* tile = Engine::GameObject::Create("StarSprite", self);
            auto* sr = tile->AddComponent<Engine::SpriteRenderer>();
            sr->SetSprite(*sprite);
            sr->SetSortingLayer(Engine::RenderComponent::SortingLayerValue("Background"));
            // Puts tile centres around the origin, 100 pixels to a unit. With width 1024 and size
            // 256, x runs 0, 256, 512, 768 and the centres go from (128 - 512) / 100 = -3.84 to
            // 3.84. A width that is no multiple of the step gets a last column reaching past the
            // right edge.
            tile->GetTransform()->SetPosition(
                {(spriteSize / 2.f - width / 2.f + x) / 100.f, (spriteSize / 2.f - height / 2.f + y) / 100.f, 0.f});
            // The index must stay within 0 to 3, the four entries of m_PossibleRotations.
            tile->GetTransform()->SetRotation(m_PossibleRotations[Engine::Random::Range(0, 4)]);
        }
    }
    // Applied last so that it enlarges tiles and spacing together: a centre at 3.84 ends at 15.36
    // when the object is at the origin.
    self->SetLocalScale(4.f);
}

// Turns world radii into pixels with the camera's pixels per unit: a range of 30 at 12 pixels a
// unit draws a circle of 360. A range of 0 draws nothing.
void LevelMapBGRandom::DrawGizmos() const {
    Engine::Camera* cam = Engine::Camera::Main();
    const Engine::Transform* t = GetTransform();
    if (!cam || !t) return;
    const Engine::Vector3 c = cam->WorldToScreenPoint(t->Position());
    const float ppu = cam->PixelsPerUnit();
    Engine::Renderer& r = Engine::Renderer::Instance();
    if (CameraRange > 0.f) r.DrawCircle({c.x, c.y}, CameraRange * ppu, {0.f, 1.f, 0.f, 1.f});
    if (MapRange > 0.f) r.DrawCircle({c.x, c.y}, MapRange * ppu, {1.f, 0.f, 0.f, 1.f});
}

} // namespace GameLogic
