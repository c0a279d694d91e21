#pragma once

#include <string>

class DataManager;
struct AppOptions;

// Leaves the level that --mode asks for in DataManager, as a screen does
// before it opens the game scene.
class ModeEntry {
  public:
    static void Apply(DataManager& data, const AppOptions& options);
};
