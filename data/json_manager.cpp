#include "data/json_manager.h"

#include <chrono>
#include <ctime>
#include <fstream>
#include <iostream>
#include <sstream>

#include "data/atomic_file.h"

namespace {

void AppendEscaped(std::string& out, const std::string& text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    for (const char c : text) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default: {
                const auto byte = static_cast<unsigned char>(c);
                if (byte < 0x20) {
                    out += "\\u00";
                    out += kHex[byte >> 4];
                    out += kHex[byte & 0x0F];
                } else {
                    out += c;
                }
            }
        }
    }
}

void AppendQuoted(std::string& out, const std::string& text, bool addQuoteEscapes) {
    const char* quote = addQuoteEscapes ? "\\\"" : "\"";
    out += quote;
    AppendEscaped(out, text);
    out += quote;
}

void Append(std::string& out, const nlohmann::ordered_json& data, bool addQuoteEscapes) {
    switch (data.type()) {
        case nlohmann::json::value_t::object: {
            out += '{';
            bool first = true;
            for (const auto& [key, value] : data.items()) {
                if (!first) {
                    out += ',';
                }
                first = false;
                AppendQuoted(out, key, addQuoteEscapes);
                out += ':';
                Append(out, value, addQuoteEscapes);
            }
            out += '}';
            break;
        }
        case nlohmann::json::value_t::array: {
            out += '[';
            bool first = true;
            for (const auto& value : data) {
                if (!first) {
                    out += ',';
                }
                first = false;
                Append(out, value, addQuoteEscapes);
            }
            out += ']';
            break;
        }
        case nlohmann::json::value_t::string:
            AppendQuoted(out, data.get_ref<const std::string&>(), addQuoteEscapes);
            break;
        case nlohmann::json::value_t::boolean:
            out += data.get<bool>() ? "true" : "false";
            break;
        default:
            // Numbers and null in their own compact form.
            out += data.dump();
            break;
    }
}

std::string Timestamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
    return text;
}

void Log(const std::string& line) {
    std::clog << line << '\n';
}

// "storage.json.corrupt-20261223-041500", with "-2", "-3", ... when that name is taken.
std::filesystem::path CorruptPath(const std::filesystem::path& path) {
    std::filesystem::path base = path;
    base += ".corrupt-" + Timestamp();
    std::filesystem::path candidate = base;
    for (int n = 2; std::filesystem::exists(candidate); ++n) {
        candidate = base;
        candidate += "-" + std::to_string(n);
    }
    return candidate;
}

}  // namespace

std::string JsonManager::ConvertToJsonString(const nlohmann::ordered_json& data,
                                             bool addQuoteEscapes) {
    std::string out;
    Append(out, data, addQuoteEscapes);
    return out;
}

void JsonManager::SetDataFolder(const std::filesystem::path& folder) {
    m_dataFolder = folder;
}

std::filesystem::path JsonManager::SavePath() const {
    return m_dataFolder / kFileName;
}

void JsonManager::Awake() {
    instance = this;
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
        Log("----Save file " + path.filename().string() + " is not a JSON object; moved to " +
            aside.filename().string() + " and starting empty----");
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
