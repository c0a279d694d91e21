#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <unordered_map>

#include "platform/engine/component.h"
#include "platform/engine/ref.h"

// The save file of unfinished Normal and Theme boards: "storage.json" in the data
// folder, one JSON object from level key to board document, rewritten on every
// change. Each rewrite is atomic (temporary file, flush, rename), and a file that is
// not a JSON object is moved aside before the store starts empty. A rewrite that fails is
// logged and play goes on: the boards stay in memory for the next rewrite.
class JsonManager : public engine::Component {
  public:
    static inline engine::Ref<JsonManager> instance;

    // Level key to parsed board document, in file order, then in order of addition.
    // Change it through AddObjectToJson and DeleteObjectFromJson only: a save
    // reuses the text each entry was last written with.
    nlohmann::ordered_json jsonDictionary = nlohmann::ordered_json::object();

    // Where the save file lives; set from the engine's data folder when the store is
    // created, and by tests.
    void SetDataFolder(const std::filesystem::path& folder);
    std::filesystem::path SavePath() const;

    void LoadJson();
    // The save file's text as LoadJson reads it: the root object, or a discarded value with
    // `error` saying why the text cannot be a save file.
    static nlohmann::ordered_json ParseSaveText(const std::string& text, std::string& error);
    std::string GetLevelJson(const std::string& sKey) const;
    void AddObjectToJson(const std::string& sKey, const nlohmann::ordered_json& value);
    void DeleteObjectFromJson(const std::string& sKey);
    void SaveJson();

    // Compact JSON text: no white space, object keys in their order, strings in
    // double quotes with the standard escapes (\" \\ \b \f \n \r \t, \u00XX with
    // upper-case hex for other control characters), every other byte as it is.
    // With addQuoteEscapes each quote around a key or string is written as \".
    static std::string ConvertToJsonString(const nlohmann::ordered_json& data,
                                           bool addQuoteEscapes);

    static constexpr const char* kFileName = "storage.json";

  protected:
    void Awake() override;
    // A store that could not write its last change tries once more as it goes, so that
    // boards found while the disk was failing reach it if it has recovered.
    void OnDestroy() override;

  private:
    std::filesystem::path m_dataFolder;
    // The compact text of each entry as last written, so that saving after one
    // board changed does not write out every other board again; an entry
    // without one (read from the file) is written out once and kept.
    std::unordered_map<std::string, std::string> m_entryText;
    // The last save failed; the next failure is not logged again.
    bool m_saveFailing = false;
};
