/*
 * Drives one dialog with two faces: a reward whose goods are paid on OK, and an offer of goods for
 * watching a video. Showing a reward parses its text into a goods list, which both the layout and
 * the payment then read. Showing an offer stores the advert index, type and count that the video
 * button passes on. OK and close share m_done, so just the first of them acts, and both end in
 * CloseAction, which the two showing calls set anew.
 */
#include "screens/dialogs/reward/reward_dialog.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "ads/ad_manager.h"
#include "data/data_manager.h"
#include "platform/engine/scene_manager.h"
#include "screens/kit/dialog.h"
#include "screens/kit/texts.h"
#include "screens/kit/widgets.h"

namespace {

constexpr float kThemeImageSize = 110;
constexpr engine::Vector2 kThemeCoinSize{157, 168};
// Vertical places of the ordinary layout's sections, and the spacing of the
// goods entries.
constexpr float kCoinY = 70;
constexpr float kGoodsY = -80;
constexpr float kGoodsPitch = 150;

// The text must be an int from end to end: "12" gives 12, while "12x", " 12", "+12", an empty text
// and a number too big for int all throw. The whole reward text is passed only to be named in the
// message.
int ParseInt(std::string_view text, const std::string& whole) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) {
        throw std::invalid_argument("reward text \"" + whole + "\": \"" + std::string(text) +
                                    "\" is not an integer");
    }
    return value;
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.get()) {
        o->SetActive(active);
    }
}

// The pointer goes into the list itself, so it holds only until an entry is added; null means the
// good is absent.
const int* Find(const RewardDialog::GoodsList& goods, GoodsType type) {
    for (const auto& [t, count] : goods) {
        if (t == type) {
            return &count;
        }
    }
    return nullptr;
}

// The badge behind a picture: a warm disc for the white prop icons, none for
// the coin, which has colours of its own.
void ShowBadge(const engine::Ref<engine::Image>& image, bool shown) {
    if (engine::Image* i = image.get()) {
        if (engine::GameObject* badge = i->gameObject().parent()->FindChild("Badge")) {
            badge->SetActive(shown);
        }
    }
}

}  // namespace

void RewardDialog::Awake() {
    m_data = DataManager::instance;
    m_ads = AdManager::instance;
}

// Reads entries of the form type,count parted by bars and keeps their order: "1,50|3,2" gives type
// 1 with 50, then type 3 with 2. An empty text gives an empty list, but a bar at the end leaves an
// empty entry, which throws for want of a comma.
RewardDialog::GoodsList RewardDialog::StringToDictionary(const std::string& value) {
    GoodsList goods;
    if (value.empty()) {
        return goods;
    }
    std::string_view rest = value;
    while (true) {
        const std::size_t bar = rest.find('|');
        const std::string_view entry = rest.substr(0, bar);
        const std::size_t comma = entry.find(',');
        if (comma == std::string_view::npos) {
            throw std::invalid_argument("reward text \"" + value + "\": an entry without a count");
        }
        const auto type = static_cast<GoodsType>(ParseInt(entry.substr(0, comma), value));
        const int count = ParseInt(entry.substr(comma + 1), value);
        if (Find(goods, type) != nullptr) {
            throw std::invalid_argument("reward text \"" + value + "\" names a good twice");
        }
        goods.emplace_back(type, count);
        if (bar == std::string_view::npos) {
            return goods;
        }
        rest = rest.substr(bar + 1);
    }
}

void RewardDialog::SetTextValue(const TextList& countText, int count) {
    for (const auto& text : countText) {
        if (engine::Text* t = text.get()) {
            t->SetText(kit::Tr("reward.count", {{"n", count}}));
        }
    }
}

void RewardDialog::ShowFace(bool reward) {
    m_showsReward = reward;
    SetActive(VedioPart, !reward);
    SetActive(RewardPanel, reward);
    for (const auto& button : OfferButtons) {
        SetActive(button, !reward);
    }
    for (const auto& button : RewardButtons) {
        SetActive(button, reward);
    }
}

void RewardDialog::SetRewardDialogShow(const std::string& rewardInfo, Action nextAction,
                                       bool isTheme, int index) {
    ShowFace(true);
    CloseAction = std::move(nextAction);
    m_goodsDic = StringToDictionary(rewardInfo);
    if (engine::Text* title = TitleText.get()) {
        title->SetText(kit::Tr("reward.title"));
    }

    if (isTheme) {
        SetActive(ThemeReward, true);
        SetActive(OtherReward, false);
        engine::Image* image = ThemeGoodsImage.get();
        if (image != nullptr) {
            // Back to the square first, since a coin shown earlier may have left its own larger
            // size.
            image->gameObject().transform().SetSize({kThemeImageSize, kThemeImageSize});
        }
        const std::pair<GoodsType, std::size_t> order[] = {{GoodsType::Coin, 0},
                                                           {GoodsType::Magic, 3},
                                                           {GoodsType::Remind, 2},
                                                           {GoodsType::Hint, 1}};
        // One picture and one count serve this layout, so each match overwrites the one before:
        // with a coin and a hint in the list, the hint's count is what stays. The list itself
        // keeps both, and OK pays both.
        for (const auto& [type, picture] : order) {
            const int* count = Find(m_goodsDic, type);
            if (count == nullptr) {
                continue;
            }
            if (image != nullptr && picture < ThemeGoodsSprites.size()) {
                image->SetSprite(ThemeGoodsSprites[picture]);
                if (type == GoodsType::Coin) {
                    image->gameObject().transform().SetSize(kThemeCoinSize);
                }
            }
            ShowBadge(ThemeGoodsImage, type != GoodsType::Coin);
            if (engine::Text* text = ThemeGoodsText.get()) {
                text->SetText(kit::Tr("reward.count", {{"n", *count}}));
            }
        }
        return;
    }

    SetActive(ThemeReward, false);
    SetActive(OtherReward, true);
    // Both sections show unless the list has exactly one good. A lone coin or skip leaves just the
    // coin section, where the skip's gold appears; a lone hint leaves just the goods section.
    bool coin = true;
    bool goods = true;
    if (m_goodsDic.size() == 1) {
        const GoodsType only = m_goodsDic.front().first;
        coin = only == GoodsType::Coin || only == GoodsType::SkipLevel;
        goods = !coin;
    }
    SetActive(CoinPart, coin);
    SetActive(GoodPart, goods);
    // The entries all go off first and those present are turned on below, since LayOut spaces
    // whichever entries are active.
    for (const auto& entry : GoodObjects) {
        SetActive(entry, false);
    }
    SetActive(CoinEntry, false);
    SetActive(SkipLevelPart, false);

    // This index overrides the action the caller passed, and only in this layout, as the theme
    // branch has returned by now.
    if (index == 5) {
        CloseAction = [] { engine::SceneManager::LoadScene("HomeScene"); };
    }
    if (Find(m_goodsDic, GoodsType::SkipLevel) != nullptr) {
        SetActive(SkipLevelPart, true);
        // SkipChallenge runs here, on showing and not on OK; the gold it returns joins the list
        // for OK to pay. With 50 coins listed and 100 returned, the coin entry becomes 150. The
        // section flags were settled before this, so an added coin entry does not change them.
        const int gold = m_data->SkipChallenge();
        // A coin entry of its own adds to the skip's gold rather than
        // naming the good twice.
        auto it = std::find_if(m_goodsDic.begin(), m_goodsDic.end(),
                               [](const auto& e) { return e.first == GoodsType::Coin; });
        if (it != m_goodsDic.end()) {
            it->second += gold;
        } else {
            m_goodsDic.emplace_back(GoodsType::Coin, gold);
        }
    }
    if (const int* gold = Find(m_goodsDic, GoodsType::Coin)) {
        SetActive(CoinEntry, true);
        SetTextValue(CoinCountText, *gold);
    }
    const std::tuple<GoodsType, const TextList*, std::size_t> props[] = {
        {GoodsType::Magic, &MagicCountText, 0},
        {GoodsType::Remind, &RemindCountText, 1},
        {GoodsType::Hint, &HintCountText, 2}};
    for (const auto& [type, texts, entry] : props) {
        if (const int* count = Find(m_goodsDic, type)) {
            SetTextValue(*texts, *count);
            if (entry < GoodObjects.size()) {
                SetActive(GoodObjects[entry], true);
            }
        }
    }
    LayOut(coin, goods);
}

void RewardDialog::LayOut(bool coin, bool goods) {
    const bool skip = SkipLevelPart && SkipLevelPart->activeSelf();
    if (engine::GameObject* part = CoinPart.get()) {
        // The coins move up to 70 when goods sit below them at -80; without goods they sit at 0,
        // or at -20 when the skip's part shows as well.
        const float y = goods ? kCoinY : (skip ? -20.0f : 0.0f);
        part->transform().SetLocalPosition({0, y, 0});
    }
    if (engine::GameObject* part = GoodPart.get()) {
        part->transform().SetLocalPosition({0, coin ? kGoodsY : 0.0f, 0});
    }
    std::vector<engine::GameObject*> shown;
    for (const auto& entry : GoodObjects) {
        if (entry && entry->activeSelf()) {
            shown.push_back(entry.get());
        }
    }
    // Centres the row on 0 whatever its length: three entries stand at -150, 0 and 150, two at -75
    // and 75, one at 0.
    const float first = -(static_cast<float>(shown.size()) - 1) * kGoodsPitch / 2;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        shown[i]->transform().SetLocalPosition({first + static_cast<float>(i) * kGoodsPitch, 0, 0});
    }
}

void RewardDialog::SetVedioDialogShow(GoodsType type, int count, int index, Action nextAction) {
    m_rewardAdIndex = index;
    m_rewardtype = type;
    m_rewardCount = count;
    CloseAction = std::move(nextAction);
    ShowFace(false);
    engine::Text* tips = TipsText.get();
    engine::Image* image = GoodsImage.get();
    // Hidden with each new offer, so ShowShortOfGold must be called after this for its line to
    // show.
    if (engine::Text* shortOfGold = ShortOfGoldText.get()) {
        shortOfGold->gameObject().SetActive(false);
    }
    if (type == GoodsType::SkipLevel) {
        if (tips != nullptr) {
            tips->SetText(kit::Tr("reward.skip.tips"));
            tips->gameObject().transform().SetLocalPosition({0, 100, 0});
        }
        if (image != nullptr) {
            image->gameObject().parent()->SetActive(false);
        }
    } else {
        if (image != nullptr) {
            image->gameObject().parent()->SetActive(true);
        }
        // Gold is the starting choice, so a type without a case of its own shows the gold picture
        // and, by the address test below, no badge.
        const engine::Sprite* picture = &GoldSprite;
        switch (type) {
            case GoodsType::Magic:
                picture = &MagicSprite;
                break;
            case GoodsType::Remind:
                picture = &RemindSprite;
                break;
            case GoodsType::Hint:
                picture = &HintSprite;
                break;
            default:
                break;
        }
        if (image != nullptr) {
            image->SetSprite(*picture);
            image->SetNativeSize();
        }
        ShowBadge(GoodsImage, picture != &GoldSprite);
        if (engine::Text* text = GoodsText.get()) {
            text->SetText(std::to_string(count));
        }
    }
    if (engine::Text* t = TitleText.get()) {
        t->SetText(OfferTitle(type));
    }
}

std::string RewardDialog::OfferTitle(GoodsType type) {
    switch (type) {
        case GoodsType::SkipLevel:
            return kit::Tr("reward.offer.skip");
        case GoodsType::Hint:
            return kit::Tr("reward.offer.hint");
        case GoodsType::Remind:
            return kit::Tr("reward.offer.remind");
        case GoodsType::Magic:
            return kit::Tr("reward.offer.magic");
        default:
            return kit::Tr("reward.offer.gold");
    }
}

std::string RewardDialog::ShortOfGoldLine(GoodsType type, int price, int gold) {
    const char* prop = type == GoodsType::Remind  ? "reward.prop.remind"
                       : type == GoodsType::Magic ? "reward.prop.magic"
                                                  : "reward.prop.hint";
    return kit::Tr("reward.short_of_gold",
                   {{"prop", kit::Tr(prop)}, {"price", price}, {"gold", gold}});
}

void RewardDialog::ShowShortOfGold(GoodsType type, int price, int gold) {
    if (engine::Text* line = ShortOfGoldText.get()) {
        line->SetText(ShortOfGoldLine(type, price, gold));
        line->gameObject().SetActive(true);
        // Inside the panel at any price.
        kit::ShrinkToFit(*line, kShortOfGoldMinFont);
    }
}

void RewardDialog::OnOKButtonClick() {
    // One grant per dialog, however often OK is pressed before it closes.
    if (m_done) {
        return;
    }
    m_done = true;
    DataManager& data = *m_data;
    // The goods and what the closing records (a gift or chest taken, a settlement's gold
    // replaced) in one save: a crash keeps both or neither.
    auto together = data.WriteTogether();
    for (const auto& [type, count] : m_goodsDic) {
        if (type == GoodsType::Coin) {
            data.AddGoldNumber(count);
        } else {
            data.AddGoodNumber(type, count);
            // Comes after the count is added, so that a refresh can read the new number.
            if (m_refreshProp) {
                m_refreshProp(type);
            }
        }
    }
    // Run while together is still alive, so that what CloseAction records falls into the same
    // save; outside that scope it would be saved apart.
    RunClose();
}

void RewardDialog::OnCloseButtonClick() {
    if (m_done) {
        return;
    }
    m_done = true;
    RunClose();
}

void RewardDialog::OnGiveUpButtonClick() {
    OnCloseButtonClick();
}

void RewardDialog::OnVideoButtonClick() {
    // The advert's callback may run after the dialog is gone, hence the Ref. It hides the dialog
    // without running CloseAction, which is left to the close and give-up buttons.
    engine::Ref<RewardDialog> self = this;
    m_ads->ShowRewardAds(m_rewardAdIndex, static_cast<int>(m_rewardtype), m_rewardCount, [self] {
        if (RewardDialog* dialog = self.get()) {
            dialog->Hide();
        }
    });
}

void RewardDialog::RunClose() {
    // A copy, because the action may close the dialog or replace CloseAction while it runs.
    // Nothing here hides the dialog itself; that is up to the action, which calls Hide for the
    // challenge failure's offer and loads a scene for index 5.
    const Action close = CloseAction;
    if (close) {
        close();
    }
}

void RewardDialog::Hide() {
    // Keeps a press of OK or close that still arrives from paying or running the action.
    m_done = true;
    if (auto* dialog = gameObject().GetComponent<kit::Dialog>()) {
        dialog->Close();
    } else {
        gameObject().SetActive(false);
    }
}
