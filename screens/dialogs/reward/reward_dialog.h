#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "data/goods_type.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "platform/engine/sprite.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

class AdManager;
class DataManager;

// One dialog with two faces. The reward face shows goods the player receives
// and grants them on OK; the video-offer face offers one good for watching a
// rewarded video. The caller places a copy of the template and calls one of
// the two set-up operations with the continuation to run when it is done.
class RewardDialog : public engine::Component {
  public:
    using Action = std::function<void()>;
    // Goods in the order they were added, each good once.
    using GoodsList = std::vector<std::pair<GoodsType, int>>;
    // Redraws the game scene's button of a prop after its stock grew.
    using PropRefresh = std::function<void(GoodsType)>;
    using TextList = std::vector<engine::Ref<engine::Text>>;

    // Video offer.
    engine::Ref<engine::GameObject> VedioPart;
    engine::Ref<engine::Text> TipsText;
    // Why a prop's press opened the offer: the gold fell short of its price.
    engine::Ref<engine::Text> ShortOfGoldText;
    engine::Ref<engine::Text> GoodsText;
    engine::Ref<engine::Image> GoodsImage;
    engine::Sprite GoldSprite;
    engine::Sprite HintSprite;
    engine::Sprite RemindSprite;
    engine::Sprite MagicSprite;

    // Reward, theme layout: one large picture and its count; the pictures in
    // the order gold, Hint, Remind, Magic.
    engine::Ref<engine::GameObject> ThemeReward;
    engine::Ref<engine::Text> ThemeGoodsText;
    engine::Ref<engine::Image> ThemeGoodsImage;
    std::vector<engine::Sprite> ThemeGoodsSprites;

    // Reward, ordinary layout.
    engine::Ref<engine::GameObject> RewardPanel;
    engine::Ref<engine::GameObject> OtherReward;
    engine::Ref<engine::GameObject> CoinPart;
    engine::Ref<engine::GameObject> GoodPart;
    engine::Ref<engine::GameObject> CoinEntry;
    // The Magic, Remind and Hint entries, in that order.
    std::vector<engine::Ref<engine::GameObject>> GoodObjects;
    engine::Ref<engine::GameObject> SkipLevelPart;
    TextList CoinCountText;
    TextList MagicCountText;
    TextList RemindCountText;
    TextList HintCountText;

    // The dialog's heading, which names what it offers or gives.
    engine::Ref<engine::Text> TitleText;
    // The buttons of each face, shown with their face.
    std::vector<engine::Ref<engine::GameObject>> OfferButtons;
    std::vector<engine::Ref<engine::GameObject>> RewardButtons;

    // Offer state: placement index, good and count of the video offer.
    int m_rewardAdIndex = 0;
    GoodsType m_rewardtype = GoodsType::Coin;
    int m_rewardCount = 0;

    Action CloseAction;
    GoodsList m_goodsDic;
    PropRefresh m_refreshProp;

    // Reward face. isTheme selects the theme layout; index is the rewarded
    // video's placement index when the dialog follows a video, else 0.
    void SetRewardDialogShow(const std::string& rewardInfo, Action nextAction, bool isTheme,
                             int index);
    // Video-offer face for count of a good, shown with a placement index.
    void SetVedioDialogShow(GoodsType type, int count, int index, Action nextAction);
    // The offer of a prop pressed with too little gold says so first.
    void ShowShortOfGold(GoodsType type, int price, int gold);

    // The offer's heading for a good: "Free Hint", "Free Word Reveal".
    static std::string OfferTitle(GoodsType type);
    // "Not enough gold: a Hint costs 60, you have 20"
    static std::string ShortOfGoldLine(GoodsType type, int price, int gold);

    // Parses a reward text ("1001,37|1004,1"). Empty text gives no goods; an
    // entry that is not two integers, or a good named twice, throws
    // std::invalid_argument.
    static GoodsList StringToDictionary(const std::string& value);
    // Writes "x" + count into every text of the list.
    static void SetTextValue(const TextList& countText, int count);

    void OnOKButtonClick();
    void OnCloseButtonClick();
    void OnVideoButtonClick();
    void OnGiveUpButtonClick();

    // Closes the dialog (its continuations call this to hide it).
    void Hide();
    // The reward face is shown (else the offer face).
    bool showsReward() const { return m_showsReward; }

    static constexpr int kShortOfGoldMinFont = 18;

  protected:
    // Finds the managers it works with, once.
    void Awake() override;

  private:
    void ShowFace(bool reward);
    void RunClose();
    // Centres the shown sections and entries of the ordinary layout.
    void LayOut(bool coin, bool goods);

    engine::Ref<DataManager> m_data;
    engine::Ref<AdManager> m_ads;
    bool m_showsReward = false;
    bool m_done = false;
};
