#include "data/json_manager.h"

#include <chrono>
#include <ctime>
#include <fstream>
#include <sstream>

#include "data/atomic_file.h"
#include "data/compact_json.h"
#include "platform/engine/debug_log.h"
#include "platform/engine/engine.h"

namespace {

std::string Timestamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
    return text;
}

// "storage.json.corrupt-20261223-041500", with "-2", "-3", ... when that name is taken.
std::filesystem::path CorruptPath(const std::filesystem::path& path) {
    std::filesystem::path base = path;
    base += ".corrupt-";
    base += Timestamp();
    std::filesystem::path candidate = base;
    for (int n = 2; std::filesystem::exists(candidate); ++n) {
        candidate = base;
        candidate += "-";
        candidate += std::to_string(n);
    }
    return candidate;
}

}  // namespace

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
}

void JsonManager::Start() {
    LoadJson();
}

void JsonManager::LoadJson() {
    const std::filesystem::path path = SavePath();
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return;
    }
    std::ostringstream text;
    text << in.rdbuf();
    in.close();

    nlohmann::ordered_json root = nlohmann::ordered_json::parse(text.str(), nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        // Keep the unreadable file for inspection instead of overwriting it on the next save.
        const std::filesystem::path aside = CorruptPath(path);
        std::filesystem::rename(path, aside);
        engine::Debug::LogWarning("----Save file " + path.filename().string() +
                                  " is not a JSON object; moved to " + aside.filename().string() +
                                  " and starting empty----");
        return;
    }
    for (auto& [key, value] : root.items()) {
        jsonDictionary[key] = std::move(value);
    }
}

std::string JsonManager::GetLevelJson(const std::string& sKey) const {
    const auto it = jsonDictionary.find(sKey);
    if (it == jsonDictionary.end()) {
        return {};
    }
    return ConvertToJsonString(*it, false);
}

void JsonManager::AddObjectToJson(const std::string& sKey, const nlohmann::ordered_json& value) {
    jsonDictionary[sKey] = nlohmann::ordered_json::parse(ConvertToJsonString(value, false));
    SaveJson();
}

void JsonManager::DeleteObjectFromJson(const std::string& sKey) {
    jsonDictionary.erase(sKey);
    SaveJson();
}

void JsonManager::SaveJson() {
    AtomicFile::Write(SavePath(), ConvertToJsonString(jsonDictionary, false));
}
