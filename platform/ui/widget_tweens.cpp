/*
 * Animates widget properties by giving ComponentTween an end value, a duration and a getter and
 * setter pair; the lambdas capture nothing and work on the widget passed to them.
 */
#include "platform/ui/widget_tweens.h"

#include "platform/engine/property_tween.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace engine {

Tween DoFade(Image& target, float alpha, float duration) {
    // The setter reads the colour afresh and replaces only its alpha, so a tint changed during the
    // fade is kept.
    return ComponentTween<Image, float>(
        target, alpha, duration, [](Image& i) { return i.color().a; },
        [](Image& i, float v) { i.SetColor(i.color().WithAlpha(v)); });
}

Tween DoFade(Text& target, float alpha, float duration) {
    return ComponentTween<Text, float>(
        target, alpha, duration, [](Text& t) { return t.color().a; },
        [](Text& t, float v) { t.SetColor(t.color().WithAlpha(v)); });
}

Tween DoColor(Image& target, Color color, float duration) {
    // Writes the whole colour, alpha included, so it competes with a DoFade running on the same
    // image.
    return ComponentTween<Image, Color>(
        target, color, duration, [](Image& i) { return i.color(); },
        [](Image& i, Color c) { i.SetColor(c); });
}

Tween DoColor(Text& target, Color color, float duration) {
    return ComponentTween<Text, Color>(
        target, color, duration, [](Text& t) { return t.color(); },
        [](Text& t, Color c) { t.SetColor(c); });
}

Tween DoFillAmount(Image& target, float fill, float duration) {
    return ComponentTween<Image, float>(
        target, fill, duration, [](Image& i) { return i.fillAmount(); },
        [](Image& i, float v) { i.SetFillAmount(v); });
}

Tween DoValue(Slider& target, float value, float duration) {
    // Goes through SetValue, so whatever that setter does happens on the steps too, not just at
    // the end.
    return ComponentTween<Slider, float>(
        target, value, duration, [](Slider& s) { return s.value(); },
        [](Slider& s, float v) { s.SetValue(v); });
}

}  // namespace engine
