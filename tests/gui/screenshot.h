#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/art/colour.h"
#include "platform/engine/backend.h"
#include "platform/engine/math.h"

namespace guitest {

// A PNG screenshot of the game window, read back for checks. Canvas points
// map to pixels as the window fits the canvas (scaled to fit, centred).
class Screenshot {
  public:
    static std::optional<Screenshot> Load(const std::filesystem::path& file);
    // Saves the backend's last frame as dir/NAME.png and reads it back; null
    // when either fails. With WS_KEEP_SCREENSHOTS naming a folder, a copy of
    // the picture goes there too, for a person to look at.
    static std::optional<Screenshot> Capture(engine::Backend& backend,
                                             const std::filesystem::path& dir,
                                             const std::string& name);

    // With WS_KEEP_SCREENSHOTS naming a folder, copies the picture there.
    static void Keep(const std::filesystem::path& png);

    int width() const { return width_; }
    int height() const { return height_; }
    art::Colour Pixel(int x, int y) const;
    // The pixel under a canvas point (origin at the centre, y up), on the
    // canvas of the picture's orientation.
    art::Colour AtCanvas(engine::Vector2 canvas) const;
    // How many canvas units one pixel spans.
    float UnitsPerPixel() const { return 1.0f / viewport_.scale; }

    // Distinct colours in the whole image (a blank window has one or two).
    std::size_t DistinctColours() const;
    // The spread of brightness (0 to 255) in a canvas box: ink on a plain
    // background makes it large.
    int BrightnessSpread(engine::Vector2 centre, engine::Vector2 size) const;
    // Pixels in a canvas box within `tolerance` (RGB distance) of a colour.
    int CountNear(engine::Vector2 centre, engine::Vector2 size, art::Colour c,
                  double tolerance) const;

    static double Distance(art::Colour a, art::Colour b);

  private:
    int width_ = 0;
    int height_ = 0;
    engine::Viewport viewport_;
    std::vector<art::Colour> pixels_;
};

}  // namespace guitest
