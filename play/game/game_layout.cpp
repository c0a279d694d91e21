#include "play/game/game_layout.h"

#include "platform/engine/engine.h"
#include "play/head/head_node.h"
#include "screens/kit/anchor.h"

using engine::GameObject;
using engine::Vector2;

float GameLayout::SideGridScale(Vector2 cardSize) {
    return kit::FitScale(cardSize, kSideGridRoom);
}

void GameLayout::OnLayout() {
    // Every layout pass sets the same places again; the setters leave an
    // unchanged placement alone, so a pass that moves nothing marks nothing.
    const bool side = engine().orientation() == engine::Orientation::Landscape;
    PlaceHeadBar(side);
    PlaceGrid(side);
    PlaceColumn(side);
}

void GameLayout::PlaceHeadBar(bool side) const {
    GameObject* canvas = m_canvas.get();
    GameObject* bar = canvas != nullptr ? canvas->FindChild(HeadNode::kName) : nullptr;
    if (bar == nullptr) {
        return;
    }
    // Over the whole canvas upright; over the right half on its side, its
    // buttons and gold at that half's corners.
    engine::Stretch stretch;
    if (side) {
        stretch.anchorMin = {0.5f, 0};
    }
    bar->transform().SetStretch(stretch);
    if (auto* head = bar->GetComponent<HeadNode>()) {
        const float canvasWidth = engine().canvasSize().x;
        head->FitLabel(side ? canvasWidth / 2 : canvasWidth);
    }
}

void GameLayout::PlaceGrid(bool side) const {
    GameObject* area = m_gridArea.get();
    if (area == nullptr) {
        return;
    }
    if (!side) {
        kit::Place(*area, kit::Anchor::Centre, {0, m_gridY});
        area->transform().SetLocalScale(1);
        return;
    }
    const GameObject* card = m_card.get();
    const float scale = card != nullptr ? SideGridScale(card->transform().size()) : 1;
    // The grid's own lift (a Pro grid sits higher upright) is taken out, so
    // the card is centred in its room.
    const GameObject* grid = m_grid.get();
    const float lift = grid != nullptr ? grid->transform().localPosition().y : 0;
    kit::Place(*area, kit::Anchor::Centre, {kSideGridCentre.x, kSideGridCentre.y - lift * scale});
    area->transform().SetLocalScale(scale);
}

void GameLayout::PlaceColumn(bool side) const {
    if (GameObject* title = m_titleNode.get()) {
        float scale = 1;
        if (side && !title->children().empty()) {
            scale = kit::FitScale(title->children().front()->transform().size(),
                                  {kSideColumnWidth, kSideColumnWidth});
        }
        title->transform().SetLocalPosition(side ? engine::Vector3{kSideColumnX, kSideTitleY, 0}
                                                 : engine::Vector3{});
        title->transform().SetLocalScale(scale);
    }
    if (GameObject* props = m_props.get()) {
        const float scale =
            side ? kit::FitScale(props->transform().size(), {kSideColumnWidth, kSideColumnWidth})
                 : 1;
        kit::Place(*props, kit::Anchor::Centre,
                   side ? Vector2{kSideColumnX, kSidePropsY} : Vector2{0, m_propsY});
        props->transform().SetLocalScale(scale);
    }
}
