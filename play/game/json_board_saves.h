/*
 * Passes the session's board loads, stores and drops on to the JsonManager behind file_, which is
 * looked up afresh on each call.
 */
#pragma once

#include "data/json_manager.h"
#include "platform/engine/ref.h"
#include "play/session/board_saves.h"

// The level session's saved boards, in the save file.
class JsonBoardSaves : public BoardSaves {
  public:
    explicit JsonBoardSaves(engine::Ref<JsonManager> file) : file_(file) {}

    // With no manager this gives an empty string, and Store and Drop do nothing; neither of them
    // reports it.
    std::string Load(const std::string& key) const override {
        const JsonManager* file = file_.get();
        return file != nullptr ? file->GetLevelJson(key) : std::string();
    }
    void Store(const std::string& key, const nlohmann::ordered_json& board) override {
        if (JsonManager* file = file_.get()) {
            file->AddObjectToJson(key, board);
        }
    }
    void Drop(const std::string& key) override {
        if (JsonManager* file = file_.get()) {
            file->DeleteObjectFromJson(key);
        }
    }

  private:
    engine::Ref<JsonManager> file_;
};
