// The content assets as the game reads them at start: each of the six decoders gets the text.
// A decoder either takes it or names the fault with a ContentError, and what it takes encodes
// and decodes again to the same records.
#include <cstddef>
#include <cstdint>
#include <string>

#include "data/content_error.h"
#include "data/content_json.h"
#include "data/data_tuning.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

template <typename Decode>
void RoundTrip(const nlohmann::json& json, Decode decode) {
    try {
        const auto records = decode(json, "asset");
        const auto encoded = nlohmann::json::parse(ContentJson::ToJson(records).dump());
        FUZZ_CHECK(decode(encoded, "asset") == records);
    } catch (const ContentError&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    nlohmann::json json;
    try {
        json = ContentJson::Parse(std::string(reinterpret_cast<const char*>(data), size), "asset");
    } catch (const ContentError&) {
        return 0;
    }
    RoundTrip(json, ContentJson::NormalFromJson);
    RoundTrip(json, ContentJson::InfiniteFromJson);
    RoundTrip(json, ContentJson::ChallengeFromJson);
    RoundTrip(json, ContentJson::ThemeFromJson);
    RoundTrip(json, ContentJson::SentenceFromJson);
    try {
        const DataTuning tuning = DataTuning::FromJson(json, "tuning");
        const auto encoded = nlohmann::json::parse(tuning.ToJson().dump());
        FUZZ_CHECK(DataTuning::FromJson(encoded, "tuning").ToJson() == tuning.ToJson());
    } catch (const ContentError&) {
    }
    return 0;
}
