#pragma once

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/math.h"
#include "platform/engine/ref.h"

// Arranges the game scene for the canvas's orientation, again at every turn.
// Upright: the head bar across the top, the word panel under it, the grid in
// the middle and the props below. On its side (a phone held sideways, a wide
// window): the grid on the left half, scaled to fill the canvas's height, and
// the head bar, the word panel and the props in a column on the right half.
// Everything keeps its state; only places and scales change.
class GameLayout : public engine::Component {
  public:
    // The canvas's left half less its margins: the room of the grid's card on its side.
    static constexpr engine::Vector2 kSideGridRoom{600, 680};
    static constexpr engine::Vector2 kSideGridCentre{-320, -10};
    // The middle of the right half, where the column stands.
    static constexpr float kSideColumnX = 320;
    // Where the word panel's node and the props row go on the column.
    static constexpr float kSideTitleY = -270;
    // Above the bottom edge's advert banner, which runs under this half.
    static constexpr float kSidePropsY = -222;
    // The column's room across: the props row and the word panel shrink to it.
    static constexpr float kSideColumnWidth = 620;

    // The scale of the grid's card on its side: as large as the room allows,
    // never above the upright size.
    static float SideGridScale(engine::Vector2 cardSize);

    // The scene's parts it places; the head bar it finds under the canvas.
    engine::Ref<engine::GameObject> m_canvas;
    engine::Ref<engine::GameObject> m_gridArea;
    engine::Ref<engine::GameObject> m_grid;
    engine::Ref<engine::GameObject> m_card;
    engine::Ref<engine::GameObject> m_titleNode;
    engine::Ref<engine::GameObject> m_props;
    // The upright places of the grid area and the props row.
    float m_gridY = 0;
    float m_propsY = 0;

  protected:
    void OnLayout() override;

  private:
    void PlaceHeadBar(bool side) const;
    void PlaceGrid(bool side) const;
    void PlaceColumn(bool side) const;
};
