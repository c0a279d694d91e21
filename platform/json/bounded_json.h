#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace engine {

// Parses JSON text that comes from a file or a person, refusing a document nested deeper than
// `maxDepth` arrays and objects: every writer and reader that walks a document recurses once per
// level, so an absurdly deep one (a valid document nonetheless) would end the stack. The
// documents of this game nest a handful of levels.
class BoundedJson {
  public:
    static constexpr int kMaxDepth = 32;

    // The parsed document, or a discarded value when the text is not JSON or nests too deep;
    // then `error` (when given) says which.
    template <typename Json = nlohmann::ordered_json>
    static Json Parse(std::string_view text, std::string* error = nullptr,
                      int maxDepth = kMaxDepth) {
        struct TooDeep {};
        const auto limit = [maxDepth](int depth, nlohmann::json::parse_event_t event, Json&) {
            // The depth given at a container's start counts the containers around it.
            if ((event == nlohmann::json::parse_event_t::object_start ||
                 event == nlohmann::json::parse_event_t::array_start) &&
                depth >= maxDepth) {
                throw TooDeep{};
            }
            return true;
        };
        try {
            return Json::parse(text, limit);
        } catch (const TooDeep&) {
            if (error != nullptr) {
                *error = "nested deeper than " + std::to_string(maxDepth) + " levels";
            }
        } catch (const nlohmann::json::exception& e) {
            // A syntax error, and also a number too large for a double (out_of_range 406).
            if (error != nullptr) {
                *error = e.what();
            }
        }
        return Json(nlohmann::json::value_t::discarded);
    }
};

}  // namespace engine
