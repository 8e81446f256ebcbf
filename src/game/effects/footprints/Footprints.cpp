/*
 * Turns feet that touch a ground volume into prints on a painted map. The volume raises each
 * foot's place and heading through the shared feed, and the painters subscribed at that moment
 * each add a coloured sprite; with none subscribed, the print is lost. The walker's animator is
 * watched as well, so that coming to rest can leave another print. The snow trail and the idle log
 * work apart from this path.
 */
#include "game/effects/footprints/Footprints.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/SpriteRenderer.h"
#include "game/player/PlayerBase.h"

namespace game {
namespace {

const Name FootTag = "foot", ForwardParameter = "Forward";
constexpr float MapSize = 40; ///< units of ground over the painted map's width

} // namespace

ENGINE_REGISTER(footCollide);
ENGINE_REGISTER(DistanceMapPainter);
ENGINE_REGISTER(idleTrigger);
ENGINE_REGISTER(TrailHandler);

// Works on a copy and then swaps it in, so a list that is being raised stays as it was. Keys count
// up from 1, which leaves 0 free to mean no subscription.
int FootprintFeed::Subscribe(Handler handler) {
    auto changed = std::make_shared<std::vector<std::pair<int, Handler>>>(*Handlers);
    changed->emplace_back(NextKey, std::move(handler));
    Handlers = std::move(changed);
    return NextKey++;
}

// A key that is not in the list, such as 0, removes nothing.
void FootprintFeed::Unsubscribe(int key) {
    auto changed = std::make_shared<std::vector<std::pair<int, Handler>>>(*Handlers);
    std::erase_if(*changed, [&](const auto& entry) { return entry.first == key; });
    Handlers = std::move(changed);
}

void FootprintFeed::Raise(Vector3 position, float angle) const {
    // Holding its own share keeps the old list alive through the loop, even if a handler replaces
    // Handlers. A handler taken off during the raise is therefore still called this once.
    const auto raised = Handlers;
    for (const auto& [key, handler] : *raised) handler(position, angle);
}

void footCollide::Register(ClassTable<footCollide>& table) {
    table.Field("ControllerName", &footCollide::ControllerName);
    table.Field("ForwardName", &footCollide::ForwardName);
    table.Field("ESP", &footCollide::ESP);
    table.Field("onIdle", &footCollide::onIdle);
    table.Field("previousForward", &footCollide::previousForward);
}

void footCollide::OnStarted() {
    previousForward = 0;
    onIdle = true;
    controller = FindObject(ControllerName.Text());
    // A character's animator drives its model, below its root.
    if (controller) animControl = controller->GetComponentInChildren<Animator>();
}

// Without a walker's animator nothing comes to rest.
void footCollide::FrameTick() {
    if (!animControl) {
        onIdle = false;
        return;
    }
    const float f = animControl->GetFloat(ForwardName);
    // True only in the frame that crosses the threshold: with ESP at 0.35, a fall from 0.5 to 0.3
    // sets it, and a further 0.3 clears it again.
    onIdle = previousForward > ESP && f <= ESP;
    previousForward = currentForward = f;
}

void footCollide::Print(const Collider& foot) {
    const SceneObject& object = foot.Object();
    // A foot at x 10 and z 30, turned by 90 degrees, raises 0.25, 0.75 and a heading of 0.25.
    Service<FootprintFeed>().Raise(object.Position() / MapSize, EulerAngles(object.Rotation()).y / 360);
}

void footCollide::OnVolumeEnter(Collider& other) {
    if (other.Object().Tag() != FootTag) return;
    Print(other);
    // The sound belongs to the walker, not the foot; if no walker was found, the print is still
    // made, in silence.
    if (const auto sound = controller ? controller->GetComponent<AudioSource>() : nullptr) sound->Play();
}

void footCollide::OnVolumeStay(Collider& other) {
    if (other.Object().Tag() == FootTag && onIdle) Print(other);
}

void DistanceMapPainter::Register(ClassTable<DistanceMapPainter>& table) {
    table.Field("spriteCounter", &DistanceMapPainter::spriteCounter);
}

void DistanceMapPainter::OnEnabled() {
    // The handler captures this painter, so the subscription must end before the painter does.
    Subscription = Service<FootprintFeed>().Subscribe([this](Vector3 position, float angle) { DoAction(position, angle); });
}

// Leaves 0 behind, so a second call would take nobody else's handler off.
void DistanceMapPainter::OnDisabled() { Service<FootprintFeed>().Unsubscribe(std::exchange(Subscription, 0)); }

void DistanceMapPainter::DoAction(Vector3 position, float angle) {
    const Asset<Template> sprite = Load<Template>("default_sprite");
    const Ref<SceneObject> print = Instantiate(sprite, Object());
    // The map is centred on the painter, with ground z as its y, and height is ignored: 0.25 and
    // 0.75 become -0.25 and 0.25. The colour adds the half back, giving red 0.25 and blue 0.75.
    const Vector3 local{position.x - 0.5f, position.z - 0.5f, 0};
    print->SetLocalPosition(local);
    if (const auto renderer = print->GetComponent<SpriteRenderer>()) renderer->Color = {local.x + 0.5f, angle, local.y + 0.5f, 1};
    // FootprintMap redraws when this number differs from the one it last drew, so each new print
    // has to change it.
    ++spriteCounter;
}

void idleTrigger::Register(ClassTable<idleTrigger>& table) { table.Field("ESP", &idleTrigger::ESP); }

void idleTrigger::OnStarted() {
    animControl = GetComponent<Animator>();
    previousForward = 0;
}

void idleTrigger::FrameTick() {
    if (!animControl) return;
    const float f = animControl->GetFloat(ForwardParameter);
    if (previousForward > ESP && f <= ESP) LogInfo("idle");
    previousForward = f;
}

void TrailHandler::Register(ClassTable<TrailHandler>& table) {
    table.Field("PlayerObject", &TrailHandler::PlayerObject);
    table.Field("SnowTrail", &TrailHandler::SnowTrail);
    table.Field("TrailScript", &TrailHandler::TrailScript);
}

void TrailHandler::OnStarted() {
    Player = FindObject(PlayerObject.Text());
    // Leaves playerbase unset, so FrameTick does nothing from then on.
    if (!Player || !SnowTrail) return;
    SnowTrail->SetParent(Player, Keep::LocalPose);
    SnowTrail->SetLocalPosition({0, -0.1f, 0});
    playerbase = Player->GetComponent<PlayerBase>();
}

// The ground probe also refreshes the player's ground hit and tag, as every call of it does.
void TrailHandler::FrameTick() {
    if (!playerbase || !TrailScript) return;
    TrailScript->Emitting = playerbase->IsGrounded();
}

} // namespace game
