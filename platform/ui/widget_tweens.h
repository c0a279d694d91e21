#pragma once

#include "platform/engine/math.h"
#include "platform/engine/tween.h"

namespace engine {

class Image;
class Slider;
class Text;

// The tweens of the widgets' colours and values; each dies with its widget.
Tween DoFade(Image& target, float alpha, float duration);
Tween DoFade(Text& target, float alpha, float duration);
Tween DoColor(Image& target, Color color, float duration);
Tween DoColor(Text& target, Color color, float duration);
Tween DoFillAmount(Image& target, float fill, float duration);
Tween DoValue(Slider& target, float value, float duration);

}  // namespace engine
