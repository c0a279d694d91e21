/*
 * Checks the captions a video offer shows while it waits, and how the gate attached to a button
 * switches between waiting and ready. The fixture puts an AdManager over a fake service that
 * answers from a record; a test changes the record's videoWait, steps a frame, then looks at the
 * button's children and counts presses. Three answers matter: a wait with time left, a default
 * VideoWait that counts as ready, and no value when the service cannot say.
 */
#include "screens/shell/video_offer_gate.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "ads/ad_manager.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "screens/kit/kit.h"
#include "tests/ads/fake_ad_sdk.h"
#include "tests/screens/kit/kit_fixture.h"

namespace {

using engine::GameObject;

// Seconds are rounded up before they are split: 119.5 becomes 120 and reads 2:00, while 3723 is
// 3600 + 2 * 60 + 3 and reads 1:02:03. With the flag set the seconds are not shown at all.
TEST(VideoWaitText, ReadsAsAClockOrTheNextDay) {
    struct Case {
        VideoWait wait;
        const char* text;
        const char* shortText;
    };
    const Case cases[] = {
        {{85.0f, false}, "Next video in 1:25", "1:25"},
        // A part of a second left still reads as a second.
        {{0.2f, false}, "Next video in 0:01", "0:01"},
        {{119.5f, false}, "Next video in 2:00", "2:00"},
        {{3723.0f, false}, "Next video in 1:02:03", "1:02:03"},
        {{5000.0f, true}, "Next video tomorrow", "Tomorrow"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(VideoOfferGate::WaitText(c.wait), c.text);
        EXPECT_EQ(VideoOfferGate::ShortWaitText(c.wait), c.shortText);
    }
}

// A video button as the offers build it, over an advert policy whose service
// says what the test tells it about its next video.
class VideoOfferGateTest : public kittest::KitTest {
  protected:
    VideoOfferGateTest() {
        GameObject& holder = Make("AdManager");
        // The manager takes ownership of the fake, so the tests steer it through the record they
        // keep.
        holder.AddComponent<AdManager>(std::make_unique<FakeAdSdk>(record));
        GameObject& canvas = Canvas();
        kit::ButtonView view =
            kit::Button(canvas, "BtVideo", "+ 100", kit::ButtonKind::Warm, {420, 92}, "icon/video")
                .OnClick([this] { ++presses; });
        // An extra child beside the button's own label and icon, there to show that the gate hides
        // the amount but leaves the icon.
        kit::Icon(view.object(), "Coin", "icon/coin", 48).At({120, 2});
        button = &view.object();
        round = &kit::IconButton(canvas, "BtRound", "icon/video", kit::RoundKind::Blue, 104)
                     .At({0, -300})
                     .object();
    }
    GameObject* Child(GameObject& parent, const char* name) { return parent.FindChild(name); }
    // False both for a missing child and for one switched off; the parents' state is not
    // considered.
    bool Shown(GameObject& parent, const char* name) {
        GameObject* child = Child(parent, name);
        return child != nullptr && child->activeSelf();
    }
    // Gives an empty string when the wait child does not exist or is inactive, so a test need not
    // know whether the gate removes or hides it.
    std::string WaitShown(GameObject& parent) {
        GameObject* wait = Child(parent, VideoOfferGate::kWaitName);
        return wait != nullptr && wait->activeSelf() ? wait->GetComponent<engine::Text>()->text()
                                                     : std::string();
    }
    // Taps the screen at the button's centre instead of calling the handler, so a button that is
    // not interactable really swallows the press.
    void Press(GameObject& target) { Tap(target.transform().worldCenter()); }

    FakeAdSdk::Record record;
    GameObject* button = nullptr;
    GameObject* round = nullptr;
    int presses = 0;
};

TEST_F(VideoOfferGateTest, WhileTheServiceSaysWhenTheButtonShowsTheWaitAndTakesNoPress) {
    record.videoWait = VideoWait{85.0f, false};
    VideoOfferGate::Attach(*button, kit::ButtonKind::Warm);
    // No frame has been stepped since Attach, so Attach itself must have put up the caption.
    EXPECT_EQ(WaitShown(*button), "Next video in 1:25") << "from its first frame";
    EXPECT_FALSE(Shown(*button, "Text"));
    EXPECT_FALSE(Shown(*button, "Coin")) << "the amount gives way to the wait";
    EXPECT_TRUE(Shown(*button, "Icon"));
    Press(*button);
    EXPECT_EQ(presses, 0);

    record.videoWait = VideoWait{84.0f, false};
    Frames(1);
    EXPECT_EQ(WaitShown(*button), "Next video in 1:24") << "counting down";

    // The owner's label changed meanwhile is what shows once a video is ready.
    Child(*button, "Text")->GetComponent<engine::Text>()->SetText("+ 60");
    // A default VideoWait means a video is ready; the next frame brings back the label and the
    // coin.
    record.videoWait = VideoWait{};
    Frames(1);
    EXPECT_EQ(WaitShown(*button), "");
    EXPECT_TRUE(Shown(*button, "Text"));
    EXPECT_TRUE(Shown(*button, "Coin"));
    EXPECT_EQ(Child(*button, "Text")->GetComponent<engine::Text>()->text(), "+ 60");
    Press(*button);
    EXPECT_EQ(presses, 1);
}

TEST_F(VideoOfferGateTest, TheDaysLastVideoGoneTheButtonSaysTomorrow) {
    record.videoWait = VideoWait{4000.0f, true};
    VideoOfferGate::Attach(*button, kit::ButtonKind::Warm);
    // Without a button kind, as for this round button, the caption is the short form.
    VideoOfferGate::Attach(*round, std::nullopt);
    Frames(1);
    EXPECT_EQ(WaitShown(*button), "Next video tomorrow");
    EXPECT_EQ(WaitShown(*round), "Tomorrow") << "a round button's caption is short";
    EXPECT_FALSE(round->GetComponent<engine::Button>()->interactable());
}

// An unknown wait is not treated as a wait: the button stays live, and its own click handler deals
// with the press.
TEST_F(VideoOfferGateTest, AServiceThatCannotSayLeavesTheButtonToAnswerThePress) {
    record.videoWait = std::nullopt;
    VideoOfferGate::Attach(*button, kit::ButtonKind::Warm);
    Frames(2);
    EXPECT_EQ(WaitShown(*button), "");
    Press(*button);
    EXPECT_EQ(presses, 1);
}

TEST_F(VideoOfferGateTest, AButtonItsOwnerTurnedOffStaysOffWhenTheVideoIsReady) {
    // Done before Attach, so the gate meets a button that is already off and must not take that
    // state for its own doing.
    button->GetComponent<engine::Button>()->SetInteractable(false);
    record.videoWait = VideoWait{30.0f, false};
    VideoOfferGate::Attach(*button, kit::ButtonKind::Warm);
    Frames(1);
    EXPECT_EQ(WaitShown(*button), "") << "a used button has nothing to wait for";
    record.videoWait = VideoWait{};
    Frames(1);
    // A gate that simply enabled the button whenever a video was ready would fail here.
    EXPECT_FALSE(button->GetComponent<engine::Button>()->interactable());
}

}  // namespace
