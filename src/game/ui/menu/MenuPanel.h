#pragma once

#include "engine/canvas/Canvas.h"
#include "game/Engine.h"

namespace game {

/// What the main menu can have on show.
ENGINE_ENUM(MenuPage, None, Top, SinglePlayer, TrialSelect, Extras, Characters, Stages, Medals, Options, VideoTab,
            GameTab, AudioTab, GameRoom, UIConfig)

/// A part of the main menu that slides and fades in with the pages that it belongs to, and out with the others.
/// Its object also has a rectangle and a `CanvasGroup`.
class MenuPanel : public Component {
public:
    /// Once a frame. `entry` is what is selected on that page.
    void Follow(MenuPage page, int entry);

    void OnCreated() override;
    static void Register(ClassTable<MenuPanel>& table);

private:
    bool BelongsTo(MenuPage page, int entry) const;

    /// Whether a panel beside this one, that takes turns with it, is still leaving.
    bool WaitsForTurn(MenuPage page, int entry);

    List<MenuPage> Pages;
    List<MenuPage> EntryPages; ///< it belongs to these only while one of `Entries` is selected
    List<int> Entries;
    Vector2 Away;    ///< from its place to where it hides, in canvas units
    float Rate = 14; ///< of the easing, per second
    bool TakesTurns = false; ///< it shares its place with the panels beside it that take turns, and shows alone

    List<Ref<MenuPanel>> Turns; ///< the others beside it that take turns; found at the first frame
    bool HasFoundTurns = false;

    Ref<CanvasRect> Rect;
    Ref<CanvasGroup> Group;
    Vector2 Home;
};

} // namespace game
