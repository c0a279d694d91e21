#include "data/json_manager.h"

#include <exception>

#include "data/atomic_file.h"
#include "data/compact_json.h"
#include "platform/engine/debug_log.h"
#include "platform/engine/engine.h"
#include "platform/files/move_aside.h"
#include "platform/files/read_file.h"
#include "platform/json/bounded_json.h"

std::string JsonManager::ConvertToJsonString(const nlohmann::ordered_json& data,
                                             bool addQuoteEscapes) {
    return CompactJson::Write(data, addQuoteEscapes);
}

void JsonManager::SetDataFolder(const std::filesystem::path& folder) {
    m_dataFolder = folder;
}

std::filesystem::path JsonManager::SavePath() const {
    return m_dataFolder / kFileName;
}

void JsonManager::Awake() {
    instance = this;
    SetDataFolder(engine().dataFolder());
    // At once rather than before the first frame: the controller that creates the managers
    // starts in the same frame, before the store would, and asks for its saved board then.
    LoadJson();
}

void JsonManager::OnDestroy() {
    if (m_saveFailing) {
        SaveJson();
    }
}

void JsonManager::LoadJson() {
    const std::filesystem::path path = SavePath();
    const std::optional<std::string> text = engine::ReadWholeFile(path);
    if (!text) {
        return;
    }

    std::string error;
    nlohmann::ordered_json root = ParseSaveText(*text, error);
    if (root.is_discarded()) {
        // Keep the unreadable file for inspection instead of overwriting it on the next save.
        const std::filesystem::path aside = engine::MoveAside(path);
        engine::Debug::LogWarning("----Save file " + path.filename().string() +
                                  " is not a JSON object (" + error + "); moved to " +
                                  aside.filename().string() + " and starting empty----");
        return;
    }
    m_entryText.clear();
    for (auto& [key, value] : root.items()) {
        jsonDictionary[key] = std::move(value);
    }
}

nlohmann::ordered_json JsonManager::ParseSaveText(const std::string& text, std::string& error) {
    nlohmann::ordered_json root = engine::BoundedJson::Parse(text, &error);
    if (!root.is_discarded() && !root.is_object()) {
        error = "its root is not an object";
        return nlohmann::ordered_json(nlohmann::json::value_t::discarded);
    }
    return root;
}

std::string JsonManager::GetLevelJson(const std::string& sKey) const {
    const auto it = jsonDictionary.find(sKey);
    if (it == jsonDictionary.end()) {
        return {};
    }
    return ConvertToJsonString(*it, false);
}

void JsonManager::AddObjectToJson(const std::string& sKey, const nlohmann::ordered_json& value) {
    std::string text = ConvertToJsonString(value, false);
    jsonDictionary[sKey] = nlohmann::ordered_json::parse(text);
    m_entryText[sKey] = std::move(text);
    SaveJson();
}

void JsonManager::DeleteObjectFromJson(const std::string& sKey) {
    jsonDictionary.erase(sKey);
    m_entryText.erase(sKey);
    SaveJson();
}

void JsonManager::SaveJson() {
    // The compact text of the whole dictionary, each entry's part taken from
    // the text it was last written with.
    std::string text = "{";
    for (auto it = jsonDictionary.begin(); it != jsonDictionary.end(); ++it) {
        if (text.size() > 1) {
            text += ',';
        }
        text += ConvertToJsonString(nlohmann::ordered_json(it.key()), false);
        text += ':';
        auto entry = m_entryText.find(it.key());
        if (entry == m_entryText.end()) {
            entry = m_entryText.emplace(it.key(), ConvertToJsonString(it.value(), false)).first;
        }
        text += entry->second;
    }
    text += '}';
    try {
        AtomicFile::Write(SavePath(), text);
    } catch (const std::exception& e) {
        // Play goes on as if the save worked: the dictionary keeps every board, and the next
        // save that succeeds writes all of them. One line for a run of failures.
        if (!m_saveFailing) {
            engine::Debug::LogError(std::string("----the save file ") + kFileName +
                                    " could not be written (" + e.what() +
                                    "); the boards are kept in memory until a save succeeds----");
        }
        m_saveFailing = true;
        return;
    }
    if (m_saveFailing) {
        m_saveFailing = false;
        engine::Debug::Log(std::string("----the save file ") + kFileName +
                           " is written again, with every board----");
    }
}
