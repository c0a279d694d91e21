/*
 * Turns the live object tree into one line of JSON and finds objects in that tree by path.
 * DumpScene asks the engine for the roots in draw order, and DumpObject walks down from each,
 * appending to one flat array. FindByPath starts from the same list of roots. Both pass over a
 * root whose destruction is pending.
 */
#include "platform/automation/scene_dump.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace engine {

namespace {

using Json = nlohmann::ordered_json;

// Three decimals keep dumps stable against float noise; whole numbers print
// without a fraction.
Json Round(double v) {
    const double r = std::round(v * 1000.0) / 1000.0;
    // The bound keeps the cast inside the integer's range and sends infinity past it. A tiny
    // negative such as -0.0004 rounds to minus zero and leaves here as plain 0.
    if (r == std::floor(r) && std::fabs(r) < 1e15) {
        return static_cast<std::int64_t>(r);
    }
    return r;
}

void DumpObject(const GameObject& o, Json& out) {
    const Transform& t = o.transform();
    const Vector2 c = t.worldCenter();
    const Vector2 s = t.worldSize();
    Json j = {
        {"path", o.Path()}, {"name", o.name()},
        {"tag", o.tag()},   {"active", o.activeInHierarchy()},
        {"x", Round(c.x)},  {"y", Round(c.y)},
        {"w", Round(s.x)},  {"h", Round(s.y)},
    };
    if (const auto* text = o.GetComponent<Text>()) {
        j["text"] = text->text();
    }
    if (const auto* image = o.GetComponent<Image>()) {
        j["sprite"] = image->sprite().name;
        if (image->type() == ImageType::Filled) {
            j["fill"] = Round(image->fillAmount());
        }
    }
    // Shares the "fill" key with a filled image, so on an object that has both, the slider's value
    // replaces the image's.
    if (const auto* slider = o.GetComponent<Slider>()) {
        j["fill"] = Round(slider->value());
    }
    if (const auto* button = o.GetComponent<Button>()) {
        j["interactable"] = button->interactable();
    }
    // Added before the children are visited, so a parent stands ahead of its descendants in the
    // array.
    out.push_back(std::move(j));
    for (const auto& child : o.children()) {
        // Skipping a child here leaves out its whole subtree.
        if (!child->destroyPending()) {
            DumpObject(*child, out);
        }
    }
}

}  // namespace

std::string DumpScene(const Engine& engine) {
    Json objects = Json::array();
    std::vector<GameObject*> roots;
    engine.RootsInDrawOrder(roots);
    for (const GameObject* root : roots) {
        if (!root->destroyPending()) {
            DumpObject(*root, objects);
        }
    }
    const Json frame = {
        {"frame", engine.clock().frameCount},
        {"time", Round(engine.clock().time)},
        {"scene", engine.scenes().activeScene()},
        {"canvas", {{"w", Round(engine.canvasSize().x)}, {"h", Round(engine.canvasSize().y)}}},
        {"objects", std::move(objects)},
    };
    // An indent of -1 keeps the document on one line. Bytes that are not valid UTF-8 are replaced,
    // where the default handler would throw.
    return frame.dump(-1, ' ', false, Json::error_handler_t::replace);
}

GameObject* FindByPath(const Engine& engine, std::string_view path) {
    const auto slash = path.find('/');
    // "A/B/C" is split into the root name "A" and the rest "B/C"; without a slash the whole path
    // is the root's name.
    const std::string_view first = path.substr(0, slash);
    std::vector<GameObject*> roots;
    engine.RootsInDrawOrder(roots);
    for (GameObject* root : roots) {
        if (root->destroyPending() || root->name() != first) {
            continue;
        }
        if (slash == std::string_view::npos) {
            return root;
        }
        // A miss goes on to the next root, as several roots may bear the same name.
        if (GameObject* found = root->FindChild(path.substr(slash + 1))) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace engine
