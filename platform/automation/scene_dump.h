#pragma once

#include <string>
#include <string_view>

namespace engine {

class Engine;
class GameObject;

// One line of JSON describing the frame: its number, the game time, the
// active scene, the design canvas's size (its orientation) and every object of the scene and of the
// survivors in draw order, active or not, with its path, name, tag, whether it is active in the
// hierarchy, its world centre and world size, and the text, sprite, fill and
// interactable state where it has a widget that carries them.
std::string DumpScene(const Engine& engine);

// Finds an object by its path from a scene root, inactive objects included.
GameObject* FindByPath(const Engine& engine, std::string_view path);

}  // namespace engine
