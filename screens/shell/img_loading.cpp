#include "screens/shell/img_loading.h"

#include <cmath>

#include "platform/engine/transform.h"

void ImgLoading::Update(float dt) {
    engine::Vector3 euler = transform().localEulerAngles();
    // Kept within one turn so that the angle keeps its precision however long
    // the overlay spins; a negative z turn is clockwise.
    euler.z = std::fmod(euler.z - kDegreesPerSecond * dt, 360.0f);
    transform().SetLocalEulerAngles(euler);
}
