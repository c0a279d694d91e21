/*
 * Builds the head bar as a template: a function that, given a parent, creates the bar object, puts
 * a HeadNode on it and stores in that component pointers to the controls made here. Layout lives
 * in this code and behaviour in HeadNode, which receives the clicks and fills in level and gold
 * through SetUI and UpdateGold. Those two calls come last, once the pointers they may need are
 * set.
 */
#include "play/head/head_node_view.h"

#include "data/data_manager.h"
#include "platform/engine/game_object.h"
#include "play/head/head_node.h"
#include "screens/kit/kit.h"
#include "screens/shell/template_manager.h"

using engine::GameObject;

namespace {

// The bar's row: 110 units under the top edge, its controls centred in it.
constexpr float kButton = 88;
// Half of 110, negative because y falls below the top edge. Adding half a control's height gives
// its top edge: a button of 88 starts at -55 + 44 = -11 and ends at -99, so its middle is at -55.
constexpr float kRowCentre = -55;

}  // namespace

engine::Template HeadNodeView::Make() {
    return engine::Template(HeadNode::kName, [](GameObject* parent) -> GameObject& {
        GameObject& bar = GameObject::Create(HeadNode::kName, parent);
        kit::Fill(bar);
        auto& head = bar.AddComponent<HeadNode>();
        // The click handlers outlive this call, so they hold a Ref and test it at each click
        // instead of keeping a bare pointer.
        engine::Ref<HeadNode> self = &head;

        head.m_btReturn =
            &kit::IconButton(bar, "BtReturn", "icon/back", kit::RoundKind::Blue, kButton)
                 .At(kit::Anchor::TopLeft, {HeadNode::kBarMargin, kRowCentre + kButton / 2})
                 .OnClick([self] {
                     if (HeadNode* h = self.get()) {
                         h->OnClickBtReturn();
                     }
                 })
                 .object();
        // Settings and statistics take the same spot as the return button, and nothing in this
        // function hides one of them.
        head.m_btSetting =
            &kit::IconButton(bar, "BtSetting", "icon/settings", kit::RoundKind::Blue, kButton)
                 .At(kit::Anchor::TopLeft, {HeadNode::kBarMargin, kRowCentre + kButton / 2})
                 .OnClick([self] {
                     if (HeadNode* h = self.get()) {
                         h->OnClickBtSetting();
                     }
                 })
                 .object();

        head.m_btStatistics =
            &kit::IconButton(bar, "BtStatistics", "icon/stats", kit::RoundKind::Blue, kButton)
                 .At(kit::Anchor::TopLeft, {HeadNode::kBarMargin, kRowCentre + kButton / 2})
                 .OnClick([self] {
                     if (HeadNode* h = self.get()) {
                         h->OnClickBtStatistics();
                     }
                 })
                 .object();

        // Between the buttons and the gold: the level, and under it where the player is.
        GameObject& level = kit::Node(bar, "LevelBg", {HeadNode::kLabelWidth, kButton})
                                .At(kit::Anchor::Top, {0, kRowCentre + kButton / 2});
        head.m_levelText = &kit::Label(level, "Text", "Level 1", kit::Style::Heading)
                                .FontSize(HeadNode::kMainFont)
                                .Size({HeadNode::kLabelWidth, 52})
                                .text();
        // Starts empty and inactive, so code that fills it must also activate it.
        head.m_levelDetail = &kit::Label(level, "Detail", "", kit::Style::Caption)
                                  .FontSize(HeadNode::kDetailFont)
                                  .Size({HeadNode::kLabelWidth, 30})
                                  .At({0, HeadNode::kDetailY})
                                  .Active(false)
                                  .text();
        head.m_levelBg = &level;

        // The 0 is a placeholder until UpdateGold runs.
        kit::GoldChip& chip = kit::GoldChip::Create(bar, "CoinBg", 0);
        GameObject& coin = chip.gameObject();
        kit::Place(coin, kit::Anchor::TopRight,
                   {-HeadNode::kBarMargin, kRowCentre + kit::GoldChip::kHeight / 2});
        head.m_coinBg = &coin;
        head.m_goldChip = &chip;
        // Right for its scene in the frame it is made in: its Start comes a
        // frame later, and that frame would show the template's level, no gold
        // and both buttons.
        if (DataManager::instance) {
            head.SetUI();
            head.UpdateGold();
        }
        return bar;
    });
}

void InstallHeadBarTemplates(TemplateManager& templates) {
    templates.HeadNodeTemplate = HeadNodeView::Make();
}
