/*
 * Turns the icon inside a box until a player collects it, then grants the item and takes the box
 * apart. Touches and hits both end in OnCollect, with a flag that tells which of the two it was.
 * OnCollect sets Collected before anything else changes, and that mark stops further collecting as
 * well as the turning of an icon that is about to be destroyed. Give then chooses the reward from
 * Item.
 */
#include "game/objects/pickups/ItemBox.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "game/core/options/Settings.h"
#include "game/player/PlayerBase.h"
#include "game/player/attacks/HitInfo.h"
#include "game/ui/UI.h"

namespace game {
namespace {

constexpr float TurnSpeed = 90; ///< degrees per second
constexpr float EffectHeight = 0.8413773f;
constexpr float RemovalDelay = 2; ///< seconds
constexpr int ScorePerRing = 10;
constexpr int ItemScore = 200;

void GiveRings(PlayerBase& player, int count) {
    player.AddRing(count);
    player.AddScore(count * ScorePerRing);
}

} // namespace

ENGINE_REGISTER(ItemBox);

void ItemBox::Register(ClassTable<ItemBox>& table) {
    table.Base<ObjectBase>();
    table.Field("Item", &ItemBox::Item);
    table.Field("GroundItem", &ItemBox::GroundItem);
    table.Field("Collider", &ItemBox::Collider);
    table.Field("ItemDisplay", &ItemBox::ItemDisplay);
    table.Field("GlassAnimator", &ItemBox::GlassAnimator);
    table.Field("HomingTarget", &ItemBox::HomingTarget);
    table.Field("FX", &ItemBox::FX);
    table.Field("BoxRenderer", &ItemBox::BoxRenderer);
    table.Field("BoxTextures", &ItemBox::BoxTextures);
    table.Field("LifeBoxTextures", &ItemBox::LifeBoxTextures);
    table.ReadOnly("Collected", &ItemBox::Collected);
    table.Method("OnHit", &ItemBox::OnHit);
}

void ItemBox::OnStarted() {
    // The life box has its own list of faces, picked by a display option. The choice is made once
    // at the start, so a box that is already out keeps its face when the option changes.
    const Asset<Texture> face = Item == Type::Life ? LifeBoxTextures.OrNone(Settings::Options().DisplayType)
                                                   : BoxTextures.OrNone(static_cast<int>(Item));
    if (face && BoxRenderer) BoxRenderer->Properties().SetTexture("_MainTex", face);
}

void ItemBox::FrameTick() {
    if (!Collected) ItemDisplay->Rotate(Vector3::Up * (TurnSpeed * DeltaTime()));
}

void ItemBox::OnVolumeEnter(engine::Collider& other) { OnCollect(other.Object(), false); }

void ItemBox::OnHit(const HitInfo& hit) { OnCollect(hit.player, true); }

void ItemBox::OnCollect(Ref<SceneObject> collector, bool homingHit) {
    const auto player = GetPlayer(collector);
    // A homing player who merely touches the box is turned away with Collected still false, so
    // that the hit which follows can collect it.
    if (Collected || !player || (player->GetState() == "Homing" && !homingHit)) return;
    Collected = true;
    GlassAnimator->SetTrigger("OnItemGet");
    Collider->SetEnabled(false);
    player->SetUIItemBox(static_cast<int>(Item));
    Give(*player);

    Instantiate(FX, Position() + Vector3::Up * EffectHeight);
    Destroy(ItemDisplay);
    Destroy(HomingTarget);
    // A ground item loses just the glass. Its base and this component live on, and Collected must
    // stay true for them.
    Destroy(GroundItem ? GlassAnimator->Object() : Object(), RemovalDelay);
}

void ItemBox::Give(PlayerBase& player) const {
    // Cases that return skip the flat score at the end, and those that break receive it. Ten rings
    // therefore score 10 * 10 = 100 through GiveRings, a shield scores 200, and the gauge gets no
    // score here.
    switch (Item) {
    case Type::Default:
    case Type::Rings5: return GiveRings(player, 5);
    case Type::Rings10: return GiveRings(player, 10);
    case Type::Rings20: return GiveRings(player, 20);
    case Type::GaugeUp: return player.HUD->AddChaosDriveEnergy(true);
    case Type::Life: player.AddLife(); break;
    case Type::SpeedUp: player.GrantPowerUp("SpeedUp"); break;
    case Type::Shield: player.GrantPowerUp("Shield"); break;
    case Type::Invincible:
        // For varko_new in super form the power-up is left out, but the 200 points are still paid.
        if (!player.Is(PlayerBase::Prefab::varko_new) || !player.IsInSuperForm()) player.GrantPowerUp("Invincible");
        break;
    }
    player.AddScore(ItemScore);
}

} // namespace game
