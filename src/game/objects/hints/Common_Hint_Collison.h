#pragma once

#include "game/objects/hints/ButtonIconBase.h"

namespace game {

/// An unseen volume that gives its hint once, as soon as the message box is free. The Dialogue option removes it.
class Common_Hint_Collison : public ButtonIconBase {
public:
    std::string Message; ///< a key of the hint table

    void SetParameters(std::string key) { Message = std::move(key); }

    void OnCreated() override;
    void OnVolumeStay(Collider& other) override;
    static void Register(ClassTable<Common_Hint_Collison>& table);

private:
    void Remove();
};

} // namespace game
