/*
 * Starts a headless GameScene for each test and creates title parts under a node of its
 * GameCanvas. The scenes are registered before the engine starts, and one frame runs before the
 * managers and the canvas are looked up. The two makers set the play mode first and then
 * instantiate the template, so the mode is in place when the part is created.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/data_manager.h"
#include "platform/engine/game_object.h"
#include "platform/engine/template.h"
#include "play/title/normal_title_part.h"
#include "play/title/theme_title_part.h"
#include "play/title/title_templates.h"
#include "screens/shell/managers_template.h"
#include "screens/shell/template_manager.h"
#include "tests/screens/shell/screens_harness.h"

// A game scene with the managers and the title templates installed.
class TitleTest : public testing::Test {
  protected:
    void SetUp() override {
        ManagersSetup setup;
        setup.setTemplates = [](TemplateManager& templates) { InstallTitleTemplates(templates); };
        RegisterScenes(run.engine, ManagersTemplate::Make(setup));
        run.engine.Start("GameScene");
        run.Frames(1);
        ASSERT_TRUE(TemplateManager::instance);
        ASSERT_TRUE(DataManager::instance);
        engine::GameObject* canvas = engine::GameObject::Find("GameCanvas");
        ASSERT_NE(canvas, nullptr);
        node = &engine::GameObject::Create("TitlePartNode", canvas);
    }

    TemplateManager& templates() { return *TemplateManager::instance; }
    DataManager& data() { return *DataManager::instance; }

    template <class Part>
    Part& Make(const engine::Template& tmpl) {
        engine::GameObject& object = engine::Instantiate(tmpl, node);
        auto* part = object.GetComponent<Part>();
        if (part == nullptr) {
            // Throws because the GoogleTest ASSERT macros return from the function and so cannot
            // be used in one that returns a reference.
            throw std::logic_error("template without its title part");
        }
        return *part;
    }

    NormalTitlePart& MakeNormal(ModeType mode) {
        data().SetCurrentModeType(mode);
        return Make<NormalTitlePart>(templates().NormalTitlePartTemplate);
    }
    ThemeTitlePart& MakeTheme() {
        data().SetCurrentModeType(ModeType::Theme);
        return Make<ThemeTitlePart>(templates().ThemeTitlePartTemplate);
    }

    // "W1;W2;...;" for words and "0;1;..." for their statuses, as the level flow writes them.
    static std::string Joined(const std::vector<std::string>& pieces) {
        // The last piece gets its semicolon too: {"1", "0"} gives "1;0;", and an empty list gives
        // an empty string.
        std::string out;
        for (const auto& piece : pieces) {
            out += piece + ";";
        }
        return out;
    }

    // Must stay above run: members are built in order of declaration and run needs the path, and
    // the directory then outlives run.
    enginetest::TempDir dir;
    HeadlessRun run{dir.path()};
    engine::GameObject* node = nullptr;
};
