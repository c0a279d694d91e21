#include "ads/house/house_ad_card.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "ads/house/house_ad_service.h"
#include "platform/art/palette.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "screens/kit/kit.h"

using art::Palette;
using engine::GameObject;

namespace {

// The video's card is taller by the room of its countdown at the foot; the
// interstitial's ends just under its copy.
constexpr engine::Vector2 kVideoPanelSize{620, 860};
constexpr float kInterstitialTrim = 100;
constexpr float kTilePitch = 92;
constexpr float kTileSize = 84;
constexpr float kRingSize = 76;

std::vector<std::string> Lines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        lines.emplace_back(text.substr(start, end - start));
        if (end == std::string_view::npos) {
            return lines;
        }
        start = end + 1;
    }
}

// The mode's word as letter tiles joined by a link line, as a found word
// looks on the board.
void BuildWord(GameObject& parent, std::string_view word, float y) {
    const auto count = static_cast<float>(word.size());
    GameObject& row = kit::Node(parent, "Word", {count * kTilePitch, kTileSize}).At({0, y});
    for (std::size_t i = 0; i < word.size(); ++i) {
        const float x = (static_cast<float>(i) - (count - 1) / 2) * kTilePitch;
        kit::Picture(row, "Tile" + std::to_string(i), "cell/letter", {kTileSize, kTileSize})
            .At({x, 0})
            .Tint(Palette::kCell);
    }
    kit::Picture(row, "Line", "line/2",
                 {(count - 1) * kTilePitch + kTileSize * 0.8f, kTileSize * 0.8f});
    for (std::size_t i = 0; i < word.size(); ++i) {
        const float x = (static_cast<float>(i) - (count - 1) / 2) * kTilePitch;
        kit::Label(row, "Letter" + std::to_string(i), std::string(1, word[i]), kit::Style::Number)
            .At({x, 0})
            .Tint(Palette::kLetterFound);
    }
}

// The copy hangs from the card's top edge: `shift` moves what is placed from
// the centre by as much as that edge lies lower than on the video's card.
void BuildCopy(GameObject& panel, const HouseAdCopy& copy, float shift) {
    GameObject& hero =
        kit::Picture(panel, "Hero", "button/round-blue", {200, 200}).At(kit::Anchor::Top, {0, -56});
    kit::Icon(hero, "Icon", copy.icon, 110).At({0, 6});
    kit::Label(panel, "Heading", copy.heading, kit::Style::Heading).At({0, 100 + shift});
    BuildWord(panel, copy.word, shift);
    float y = -108 + shift;
    int n = 0;
    for (const std::string& line : Lines(copy.body)) {
        kit::Label(panel, "Body" + std::to_string(n++), line, kit::Style::Body).At({0, y});
        y -= 44;
    }
}

}  // namespace

HouseAdCard::HouseAdCard(Kind kind, float seconds, std::function<void()> onGiven, OnClosed onClosed)
    : m_kind(kind),
      m_seconds(std::max(seconds, 0.1f)),
      m_onGiven(std::move(onGiven)),
      m_onClosed(std::move(onClosed)) {}

HouseAdCard& HouseAdCard::Open(Kind kind, const HouseAdCopy& copy, float seconds,
                               std::function<void()> onGiven, OnClosed onClosed) {
    const bool video = kind == Kind::Video;
    const engine::Vector2 size =
        video ? kVideoPanelSize : kVideoPanelSize - engine::Vector2{0, kInterstitialTrim};
    kit::Dialog& dialog =
        kit::Dialog::Open(video ? kVideoName : kInterstitialName, size, kit::PanelKind::Card);
    GameObject& root = dialog.gameObject();
    // An advert is the service's, not the scene's: it stays over a scene change.
    root.DontDestroyOnLoad();
    // Over every dialog, also one opened just after an earlier card.
    root.SetSortingOrder(std::max(root.sortingOrder(), HouseAdService::kCardSortingOrder));
    // Full screen: the game's backdrop behind the card, under the dim's fade.
    GameObject& backdrop = kit::Picture(root, "Backdrop", "bg/backdrop", {0, 0}).Stretch();
    backdrop.SetSiblingIndex(1);

    auto& card =
        root.AddComponent<HouseAdCard>(kind, seconds, std::move(onGiven), std::move(onClosed));
    card.m_dialog = &dialog;
    engine::Ref<HouseAdCard> self = &card;
    dialog.OnReturn([self] {
        if (HouseAdCard* c = self.get()) {
            c->CloseCard();
        }
    });

    GameObject& panel = dialog.panel();
    // A shorter card has its top edge lower by half the trim, and its copy with it.
    BuildCopy(panel, copy, video ? 0.0f : -kInterstitialTrim / 2);
    kit::Label(panel, "Where", "Open it from the home screen", kit::Style::Caption)
        .At(kit::Anchor::Bottom, {0, video ? 150.0f : 44.0f});

    GameObject& tag = kit::Panel(root, "AdTag", kit::PanelKind::Glass, {92, 48})
                          .At(kit::Anchor::TopLeft, {28, -32});
    kit::Label(tag, "Text", "Ad", kit::Style::Caption);

    card.m_close = &kit::IconButton(root, "BtClose", "icon/close", kit::RoundKind::Close, kRingSize)
                        .At(kit::Anchor::TopRight, {-28, -28})
                        .OnClick([self] {
                            if (HouseAdCard* c = self.get()) {
                                c->CloseCard();
                            }
                        })
                        .button();

    if (video) {
        // The countdown to the reward, at the foot of the card.
        GameObject& bar = kit::Picture(panel, "Progress", "bar/track", {500, 28})
                              .At(kit::Anchor::Bottom, {0, 60});
        card.m_ring = &kit::Picture(bar, "Fill", "bar/fill", {500, 28})
                           .Filled(engine::FillMethod::Horizontal, 0)
                           .image();
        card.m_status = &kit::Label(panel, "Status", "", kit::Style::Body)
                             .At(kit::Anchor::Bottom, {0, 92})
                             .text();
    } else {
        // The seconds until it can be closed, where the close button will be.
        GameObject& ring = kit::Picture(root, "Lock", "ring/track", {kRingSize, kRingSize})
                               .At(kit::Anchor::TopRight, {-28, -28});
        card.m_ring = &kit::Picture(ring, "Fill", "ring/fill", {kRingSize, kRingSize})
                           .Filled(engine::FillMethod::Radial360, 1)
                           .image();
        card.m_ringText = &kit::Label(ring, "Text", "", kit::Style::Body).text();
    }
    card.Refresh();
    return card;
}

bool HouseAdCard::closable() const {
    return m_kind == Kind::Video || m_elapsed >= m_seconds;
}

void HouseAdCard::CloseCard() {
    if (m_closing || !closable()) {
        return;
    }
    m_closing = true;
    if (kit::Dialog* dialog = m_dialog.get()) {
        dialog->Close();
    }
    if (m_onClosed) {
        m_onClosed(m_kind == Kind::Interstitial || m_rewarded);
    }
}

void HouseAdCard::Update(float /*dt*/) {
    if (m_closing) {
        return;
    }
    m_elapsed += engine().clock().unscaledDeltaTime;
    if (m_kind == Kind::Video && !m_rewarded && m_elapsed >= m_seconds) {
        m_rewarded = true;
        if (m_onGiven) {
            m_onGiven();
        }
    }
    Refresh();
}

void HouseAdCard::Refresh() {
    if (m_kind == Kind::Video) {
        const float left = std::max(0.0f, m_seconds - m_elapsed);
        if (engine::Image* fill = m_ring.get()) {
            fill->SetFillAmount(1 - left / m_seconds);
        }
        if (engine::Text* status = m_status.get()) {
            status->SetText(m_rewarded
                                ? "Reward earned! Close to collect it"
                                : "Reward in " + std::to_string(static_cast<int>(std::ceil(left))) +
                                      " s");
        }
        return;
    }
    const float left = std::max(0.0f, m_seconds - m_elapsed);
    const bool open = closable();
    if (engine::Button* close = m_close.get()) {
        close->gameObject().SetActive(open);
    }
    if (engine::Image* fill = m_ring.get()) {
        fill->gameObject().parent()->SetActive(!open);
        fill->SetFillAmount(left / m_seconds);
    }
    if (engine::Text* text = m_ringText.get()) {
        text->SetText(std::to_string(static_cast<int>(std::ceil(left))));
    }
}
