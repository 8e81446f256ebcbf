#pragma once

#include "game/ui/widgets/MenuRow.h"

namespace game {

/// A column of rows with a bar that glides to the selected one. It scrolls when its rows do not fit, and runs on
/// real time.
class MenuList : public Component {
public:
    int Count() const { return Rows.Count(); }
    MenuRow& Row(int index) const { return *Rows[index]; }
    MenuRow& AddRow(std::string_view label);

    /// Also scrolls the row into view. None hides the bar.
    void Select(std::optional<int> row);

    /// For a list without a selection: 0 shows its top and 1 its end.
    void ScrollTo(float share) { ScrollGoal = share * Overflow(); }

    void OnCreated() override;
    void LateFrameTick() override;
    static void Register(ClassTable<MenuList>& table);

private:
    float WindowHeight() const { return Window->LocalArea().Size().y; }
    float TopOf(int row) const { return static_cast<float>(row) * RowHeight; }
    float Overflow() const { return Max(TopOf(Count()) - WindowHeight(), 0.0f); }
    void ShowScrollBar(float scroll);

    Asset<Template> RowTemplate;
    List<std::string> Entries; ///< the rows that it starts with
    List<int> Locked;          ///< indexes into `Entries`
    float RowHeight = 60;      ///< canvas units
    Ref<CanvasRect> Window;    ///< the part that is seen
    Ref<CanvasRect> Content;   ///< hangs from the window's top, and holds the bar and the rows
    Ref<CanvasRect> Selector;
    Ref<CanvasRect> ScrollThumb; ///< its parent is the track

    List<Ref<MenuRow>> Rows;
    std::optional<int> Selected;
    float ScrollGoal = 0;
};

} // namespace game
