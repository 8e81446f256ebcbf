/*
 * Puts the shield up when the living player enters a volume and lowers it when he leaves.
 * GetCharacter looks for the princess one second after the start and then every 0.2 seconds until
 * she is found; until then the volume does nothing.
 */
#include "game/characters/princess/Princess.h"
#include "game/objects/ObjectBase.h"

namespace game {

/// A volume in which the princess's shield goes up by itself.
class UseShieldAuto : public ObjectBase {
public:
    void OnStarted() override { Invoke("GetCharacter", FirstSearchDelay); }
    void OnVolumeEnter(Collider& other) override;
    void OnVolumeExit(Collider& other) override;
    static void Register(ClassTable<UseShieldAuto>& table);

private:
    static constexpr float FirstSearchDelay = 1;  ///< seconds
    static constexpr float SearchInterval = 0.2f; ///< seconds

    void GetCharacter();

    Ref<Princess> princess;
};

ENGINE_REGISTER(UseShieldAuto);

void UseShieldAuto::Register(ClassTable<UseShieldAuto>& table) {
    table.Base<ObjectBase>();
    table.Method("GetCharacter", &UseShieldAuto::GetCharacter);
}

void UseShieldAuto::GetCharacter() {
    princess = FindComponent<Princess>();
    if (!princess) Invoke("GetCharacter", SearchInterval);
}

void UseShieldAuto::OnVolumeEnter(Collider& other) {
    // Setting the flag skips the start cost and the burst, but the gauge drains as usual.
    if (princess && GetLivingPlayer(other)) princess->UsingShield = true;
}

void UseShieldAuto::OnVolumeExit(Collider& other) {
    if (princess && GetLivingPlayer(other)) princess->LowerShield();
}

} // namespace game
