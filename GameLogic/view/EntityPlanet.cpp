/*
 * Shows one planet on screen from the PlanetData handed to OnShow, which sizes the view and
 * subscribes it to battle events. After that two routes feed it: the per-frame calls read the data
 * for the spin, the crew drag and the labels, while the event handlers switch the rings and the
 * flag. Handlers that receive a UID ignore other planets. During a crew drag data also flows
 * outward, as the count goes into the current Level and to the battle UI. Child pointers may be
 * null, and each use tests for that. OnHide and OnDestroy drop the subscriptions.
 */
#include "GameLogic/view/EntityPlanet.h"

#include "Engine/anim/Animator.h"
#include "Engine/app/Random.h"
#include "Engine/audio/Audio.h"
#include "Engine/physics/CircleCollider2D.h"
#include "Engine/render/Camera.h"
#include "Engine/render/Screen.h"
#include "Engine/render/SpriteRenderer.h"
#include "Engine/render/TextLabel.h"
#include "Engine/scene/GameObject.h"
#include "Engine/scene/Properties.h"
#include "Framework/event/EventBus.h"
#include "GameLogic/app/events/IActorLogic_Event.h"
#include "GameLogic/app/BattleConfig.h"
#include "GameLogic/battle/BattleSenders.h"
#include "GameLogic/battle/CrewDrag.h"
#include "GameLogic/battle/Level.h"
#include "GameLogic/battle/PlanetData.h"
#include "GameLogic/view/InputHelper.h"
#include "GameLogic/view/LevelCameraManager.h"
#include "GameProto/Common/Planet.h"

#include <algorithm>
#include <cmath>

namespace GameLogic {

namespace {
Engine::Color ToColor(const RGBA& c) { return {c.r, c.g, c.b, c.a}; }
// Compares the squared length of all four channels with 1e-10, so each channel must lie within
// about 0.00001 of zero. Opaque black {0, 0, 0, 1} sums to 1 and still counts as a real color.
bool IsTransparentBlack(const RGBA& c) { return c.r * c.r + c.g * c.g + c.b * c.b + c.a * c.a < 1e-10f; }
template <class T>
T* ComponentAt(Engine::GameObject* go) {
    // A missing child becomes a null component here, so Bind needs no checks of its own.
    return go ? go->GetComponent<T>() : nullptr;
}
} // namespace

// Of this class's own fields only the paths are copied. The child pointers and listener handles
// belong to the source, and a copy holding those handles would remove the source's subscriptions
// in Listen. The copy finds its own children when Awake runs.
EntityPlanet::EntityPlanet(const EntityPlanet& o) : Entity(o), m_Paths(o.m_Paths) {}

std::unique_ptr<Engine::Component> EntityPlanet::Clone() const { return std::make_unique<EntityPlanet>(*this); }

void EntityPlanet::Deserialize(const Engine::Properties& fields) {
    Entity::Deserialize(fields);
    // The present path is passed as the fallback, so an asset names only the children that differ
    // from the defaults.
    m_Paths.frame = fields.GetString("frame", m_Paths.frame);
    m_Paths.planet = fields.GetString("planet", m_Paths.planet);
    m_Paths.spriteView = fields.GetString("spriteView", m_Paths.spriteView);
    m_Paths.flag = fields.GetString("flag", m_Paths.flag);
    m_Paths.flagSprite = fields.GetString("flagSprite", m_Paths.flagSprite);
    m_Paths.resourceLabel = fields.GetString("resourceLabel", m_Paths.resourceLabel);
    m_Paths.populationLabel = fields.GetString("populationLabel", m_Paths.populationLabel);
    m_Paths.selection = fields.GetString("selection", m_Paths.selection);
    m_Paths.innerSelection = fields.GetString("innerSelection", m_Paths.innerSelection);
}

void EntityPlanet::Awake() {
    // Has to come first, since SetRingsShown works through the ring pointers found here.
    Bind();
    // Both rings start hidden, before the first frame.
    SetRingsShown(false);
}

void EntityPlanet::Bind() {
    m_Frame = FindChild(m_Paths.frame);
    Planet = FindChild(m_Paths.planet);
    SpriteView = ComponentAt<Engine::SpriteRenderer>(FindChild(m_Paths.spriteView));
    FlagObj = FindChild(m_Paths.flag);
    FlagSprite = ComponentAt<Engine::SpriteRenderer>(FindChild(m_Paths.flagSprite));
    // Taken from FlagObj, so the flag lookup above must already have run.
    m_FlagAnimator = ComponentAt<Engine::Animator>(FlagObj);
    Collider = GetGameObject()->GetComponent<Engine::CircleCollider2D>();
    ResourceNumLabel = ComponentAt<Engine::TextLabel>(FindChild(m_Paths.resourceLabel));
    PapulationLabel = ComponentAt<Engine::TextLabel>(FindChild(m_Paths.populationLabel));
    Selection = ComponentAt<Engine::SpriteRenderer>(FindChild(m_Paths.selection));
    InnerSelection = ComponentAt<Engine::SpriteRenderer>(FindChild(m_Paths.innerSelection));
}

void EntityPlanet::OnShow(const std::vector<std::any>& userDatas) {
    Entity::OnShow(userDatas);
    // Cleared first so that a view shown again without a valid record does not go on reading the
    // earlier one. The pointer form of any_cast gives null for any type other than PlanetData*,
    // which leaves the view without data.
    Data = nullptr;
    if (!userDatas.empty())
        if (auto* d = std::any_cast<PlanetData*>(&userDatas[0])) Data = *d;
    if (!Data) return;
    // Without a config row the sprite already on the renderer stays.
    if (SpriteView)
        if (const GameConfig::Common::Planet* row = BattleConfig::PlanetRow(Data->ConfigID))
            SpriteView->SetSprite(row->SpriteName);
    // The frame (body, rings, flag, labels) is laid out for a radius of 1 and follows
    // the row's radius; the whole view then scales by Size, so the surface sits at
    // Size x Radius where the rules place beings and ships.
    const float radius = Data->Radius > 0.f ? Data->Radius : 1.f;
    // With Radius 2 and Size 1.5 the frame scales to 2 and the root to 1.5, which puts the surface
    // at 3. A radius of zero or less counts as 1, so the view cannot collapse or flip.
    if (m_Frame) m_Frame->GetTransform()->SetLocalScale(radius);
    // The collider sits on the root, outside the frame's scale, so it needs the radius itself.
    if (Collider) Collider->SetRadius(radius);
    if (InnerSelection) InnerSelection->GetTransform()->SetLocalScale(0.f);
    // A random starting angle keeps planets with the same sprite from turning in step.
    if (Planet) Planet->GetTransform()->SetLocalRotation(Engine::Random::Value() * 360.f);
    GetTransform()->SetLocalScale(Data->Size);
    // Hidden until OnPlanetOwnerChanged finds a color other than transparent black.
    if (FlagObj) FlagObj->SetActive(false);
    Listen(true);
}

void EntityPlanet::OnUpdate() {
    if (!Data) return;
    if (Data->State == PlanetState::SelectCrew) UpdateCrewCount();
    // Scaling by the frame's time keeps the speed independent of the frame rate: 5 degrees a
    // second is one turn in 72 seconds.
    if (Planet) Planet->GetTransform()->Rotate(kSpinSpeed * FrameTime());
}

void EntityPlanet::LateUpdate() {
    // After the frame's timers and tasks, where factory births and landings change the
    // counts: the frame drawn next shows the count of this frame, not the last one.
    if (!IsInit() || !Data) return;
    // The cached number starts at -1, so the first real count is written, and after that the text
    // is rebuilt only on a change.
    if (ResourceNumLabel && m_LastResource != Data->MaxCapacity) {
        m_LastResource = Data->MaxCapacity;
        ResourceNumLabel->SetText(std::to_string(Data->MaxCapacity));
    }
    if (PapulationLabel && m_LastPopulation != Data->Population) {
        m_LastPopulation = Data->Population;
        PapulationLabel->SetText(std::to_string(Data->Population));
    }
}

// The orthographic size is half the visible height, so the screen's height spans twice that in
// world units: 1080 pixels at size 5 give 108 pixels per unit. The inner test keeps a size of zero
// from dividing by zero.
float EntityPlanet::PixelsPerUnit() {
    const Engine::Camera* cam = Engine::Camera::Main();
    const float size = cam ? cam->OrthographicSize() : LevelCameraManager::StartZoom;
    return static_cast<float>(Engine::Screen::Height()) / (2.f * (size > 0.f ? size : 1.f));
}

void EntityPlanet::UpdateCrewCount() {
    Level* level = Level::Current();
    if (!level) return;
    // By the drag's length on screen, in the screen's density: the same finger movement
    // picks the same crew at every zoom.
    const Engine::Vector3 p = InputHelper::PointerWorldPosition();
    const Engine::Vector3 c = GetTransform()->Position();
    const float ppu = PixelsPerUnit();
    // World distance in the plane turned into pixels: 2 units at 108 pixels per unit are 216
    // pixels.
    const float pixels = std::hypot(p.x - c.x, p.y - c.y) * ppu;
    const float density = CrewDrag::Density(static_cast<float>(Engine::Screen::Width()),
                                            static_cast<float>(Engine::Screen::Height()));
    float share = 0.f;
    // One call yields both results: the count goes to the level, and the share comes back through
    // the pointer to size the inner ring.
    level->CacheLoadCrewNum = CrewDrag::CountFromScreen(pixels, density, Data->Population, &share);
    // The outer ring is the "all" mark; the inner one grows with the share toward it.
    const float ringRadius = kRingRadius * (Data->Radius > 0.f ? Data->Radius : 1.f) * Data->Size;
    // Pixels divided by pixels per unit give world units, and dividing by the ring's unscaled
    // world radius gives its local scale. If the mark were 300 pixels at density 1 and 100 pixels
    // per unit, it would lie 3 units out; with Radius and Size 1 the ring's radius is 1.5, so the
    // scale is 2.
    const float allScale = ringRadius > 0.f ? CrewDrag::AllMarkPixels() * density / ppu / ringRadius : 1.f;
    if (Selection) Selection->GetTransform()->SetLocalScale(allScale);
    if (InnerSelection) InnerSelection->GetTransform()->SetLocalScale(allScale * share);
    // Runs every frame of the drag, so the sound and the UI event are held back until the count
    // differs from the last one announced.
    if (level->CacheLoadCrewNum != previousCrewAmount) {
        previousCrewAmount = level->CacheLoadCrewNum;
        // One tick per crew change would fill every channel on a fast drag: ticks are
        // rate-limited and give way to launches, landings and fights.
        Engine::SoundOptions tick;
        tick.volume = 0.3f;
        tick.priority = Engine::SoundPriority::Low;
        tick.minGapSeconds = 0.06f;
        Engine::Audio::Instance().Play(Engine::AudioType::Sound, "ui_addpeople", tick);
        if (IBattleUI* e = BattleUIEvents()) e->LoadCrewAmountChange(previousCrewAmount);
    }
}

// ---- events -----------------------------------------------------------------------

void EntityPlanet::Listen(bool on) {
    // Removing the old handles first makes repeated calls harmless: turning on twice does not
    // double a handler, and turning off twice finds an empty list. The lambdas capture this, so
    // the handles must be gone before the object is.
    auto& bus = Framework::EventBus::Instance();
    for (int h : m_Listeners) bus.RemoveEventListener(h);
    m_Listeners.clear();
    if (!on) return;
    m_Listeners.push_back(bus.AddEventListener<int>(
        IActorLogic_Event::PlanetSelected, [this](int uid) { OnPlanetSelected(uid); }, this));
    m_Listeners.push_back(bus.AddEventListener<int>(
        IActorLogic_Event::PlanetUnSelected, [this](int uid) { OnPlanetUnSelected(uid); }, this));
    m_Listeners.push_back(bus.AddEventListener<>(
        IActorLogic_Event::LoadCrewCompelet, [this]() { OnLoadCrewCompelet(); }, this));
    m_Listeners.push_back(bus.AddEventListener<int>(
        IActorLogic_Event::PlanetOwnerChanged, [this](int uid) { OnPlanetOwnerChanged(uid); }, this));
    m_Listeners.push_back(bus.AddEventListener<int>(
        IActorLogic_Event::PlanetBattleStateChanged, [this](int uid) { OnPlanetBattleStateChanged(uid); }, this));
}

void EntityPlanet::SetRingsShown(bool shown) {
    for (Engine::SpriteRenderer* ring : {Selection, InnerSelection})
        if (ring) ring->GetGameObject()->SetActive(shown);
    // Back to the planet's own size: the drag sets them out to its marks.
    if (Selection) Selection->GetTransform()->SetLocalScale(1.f);
    // The inner ring starts from nothing at the next selection and grows once UpdateCrewCount sets
    // its scale.
    if (InnerSelection) InnerSelection->GetTransform()->SetLocalScale(0.f);
}

void EntityPlanet::OnPlanetSelected(int uid) {
    if (!Data || uid != UID) return;
    // Colored before being shown, so the rings do not appear in an earlier color.
    for (Engine::SpriteRenderer* ring : {Selection, InnerSelection})
        if (ring) ring->SetColor(ToColor(Data->TargetColor));
    SetRingsShown(true);
}

void EntityPlanet::OnPlanetUnSelected(int uid) {
    if (!Data || uid != UID) return;
    for (Engine::SpriteRenderer* ring : {Selection, InnerSelection})
        if (ring) ring->SetColor(ToColor(Data->TargetColor));
    SetRingsShown(false);
}

// This event carries no UID, so every listening planet view hides its rings, whichever one was
// selected.
void EntityPlanet::OnLoadCrewCompelet() { SetRingsShown(false); }

void EntityPlanet::OnPlanetOwnerChanged(int uid) {
    if (!Data || uid != UID || !FlagObj) return;
    // Transparent black stands for having no color to fly, so the flag goes away.
    if (IsTransparentBlack(Data->TargetColor)) {
        FlagObj->SetActive(false);
        return;
    }
    FlagObj->SetActive(true);
    // Also replaces the red that OnPlanetBattleStateChanged paints on the same sprite.
    if (FlagSprite) FlagSprite->SetColor(ToColor(Data->TargetColor));
    if (m_FlagAnimator) m_FlagAnimator->Play("FlagFloat");
}

void EntityPlanet::OnPlanetBattleStateChanged(int uid) {
    if (!Data || uid != UID || !FlagObj) return;
    // Acts only while the planet is under attack and has a color, since without one the flag is
    // hidden.
    if (IsTransparentBlack(Data->TargetColor) || !Data->IsUnderAttack) return;
    if (FlagSprite) FlagSprite->SetColor({1.f, 0.f, 0.f, 1.f});
    if (m_FlagAnimator) m_FlagAnimator->Play("FlagFight");
}

void EntityPlanet::OnHide() { Listen(false); }

// Covers destruction without a hide before it; after OnHide there is nothing left to remove.
void EntityPlanet::OnDestroy() { Listen(false); }

} // namespace GameLogic
