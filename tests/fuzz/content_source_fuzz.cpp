// A hand-written content source as the builder reads it: checked as UTF-8, split into records
// and lines, and every value read as a word list. Each fault is a ContentError that names its
// line; nothing else may come out.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

#include "data/content_error.h"
#include "tests/fuzz/fuzz_check.h"
#include "tools/content/content_source.h"
#include "tools/content/source_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text;
    try {
        text = SourceReader::CheckedText(std::string(reinterpret_cast<const char*>(data), size),
                                         "source.txt");
    } catch (const ContentError& error) {
        FUZZ_CHECK(std::string(error.what()).starts_with("source.txt:"));
        return 0;
    }
    for (const SourceField& line : SourceReader::ParseLines(text)) {
        FUZZ_CHECK(line.line >= 1 && !line.value.empty());
    }
    try {
        for (const SourceRecord& record : SourceReader::ParseRecords(text, "source.txt")) {
            FUZZ_CHECK(record.order.size() == record.fields.size());
            for (const auto& [key, field] : record.fields) {
                try {
                    std::map<std::string, std::string> twoPart;
                    for (const std::string& word :
                         ContentSource::ParseWords(field.value, record.Where(key), &twoPart)) {
                        FUZZ_CHECK(!word.empty());
                    }
                } catch (const ContentError&) {
                }
            }
        }
    } catch (const ContentError& error) {
        FUZZ_CHECK(std::string(error.what()).starts_with("source.txt:"));
    }
    return 0;
}
