/*
 * Reads source files and splits them into records or single lines, each with its line number for
 * messages. ReadText fetches the bytes and passes them to CheckedText, which drops a byte-order
 * mark and refuses malformed UTF-8. ReadRecords and ReadLines hand the result to ParseRecords and
 * ParseLines, which need only text and no file. Both parsers count a line before they decide to
 * skip it, so the numbers agree with those of an editor.
 */
#include "tools/content/source_reader.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "board/text_codec.h"
#include "data/content_error.h"

// Called without a key it finds no field, as ParseRecords refuses empty keys, and so gives the
// line of the record.
std::string SourceRecord::Where(const std::string& key) const {
    const auto it = fields.find(key);
    return file + ":" + std::to_string(it == fields.end() ? line : it->second.line);
}

// The carriage return of a CRLF line is white space too, so such files parse like those with plain
// newlines. Text of white space alone gives an empty string. The casts are needed because isspace
// is undefined for negative char values.
std::string SourceReader::Trim(const std::string& text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) {
        ++begin;
    }
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) {
        --end;
    }
    return text.substr(begin, end - begin);
}

std::string SourceReader::ReadText(const std::filesystem::path& path,
                                   const std::string& shownName) {
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    // A path that does not exist passes this test and is reported below as "cannot be read".
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
        // A folder opens as a stream that reads nothing: it would pass as an empty source.
        throw ContentError(shownName + ": is not a file");
    }
    // Binary mode leaves line endings as they are, so offsets into the text match the bytes of the
    // file.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw ContentError(shownName + ": cannot be read");
    }
    std::ostringstream read;
    read << in.rdbuf();
    return CheckedText(read.str(), shownName);
}

// The mark is removed before the check, so a column on the first line is counted from the text
// after it.
std::string SourceReader::CheckedText(std::string text, const std::string& shownName) {
    // Editors may start a UTF-8 file with a byte-order mark; it is no part of the text.
    if (text.starts_with("\xEF\xBB\xBF")) {
        text.erase(0, 3);
    }
    const std::size_t bad = WordGame::TextCodec::FindMalformedUtf8(text);
    if (bad != std::string::npos) {
        // Columns count bytes from 1. If the bad byte is at offset 4 and the last newline at 2,
        // the column is 2; with no newline before it the column is the offset plus 1. Offset 0 is
        // handled apart because bad - 1 would wrap around.
        const std::size_t newline = bad == 0 ? std::string::npos : text.rfind('\n', bad - 1);
        const std::size_t column = newline == std::string::npos ? bad + 1 : bad - newline;
        const auto line =
            1 + std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(bad), '\n');
        char byte[8];
        std::snprintf(byte, sizeof byte, "0x%02X", static_cast<unsigned char>(text[bad]));
        throw ContentError(shownName + ":" + std::to_string(line) + ": not valid UTF-8 (byte " +
                           byte + " in column " + std::to_string(column) + ")");
    }
    return text;
}

std::vector<SourceRecord> SourceReader::ReadRecords(const std::filesystem::path& path,
                                                    const std::string& shownName) {
    const std::string text = ReadText(path, shownName);
    // The byte-order mark is gone by now, so a file that holds nothing else counts as empty too.
    if (text.empty()) {
        // A file cut short or made by mistake; one that means to hold nothing says so in a
        // comment.
        throw ContentError(shownName + ": is empty");
    }
    return ParseRecords(text, shownName);
}

// A blank line only closes the open record, and the next field opens a new one. Several blank
// lines in a row, or some at either end, therefore make no empty records.
std::vector<SourceRecord> SourceReader::ParseRecords(const std::string& text,
                                                     const std::string& shownName) {
    std::vector<SourceRecord> records;
    std::istringstream in(text);
    std::string raw;
    int lineNumber = 0;
    bool inRecord = false;
    while (std::getline(in, raw)) {
        ++lineNumber;
        const std::string line = Trim(raw);
        if (line.empty()) {
            inRecord = false;
            continue;
        }
        // A comment leaves `inRecord` alone, so it may stand between two fields of one record.
        if (line.front() == '#') {
            continue;
        }
        const std::string where = shownName + ":" + std::to_string(lineNumber);
        // Only the first colon separates, so a value may contain more: "title: Day: one" gives the
        // key "title" and the value "Day: one".
        const std::size_t colon = line.find(':');
        if (colon == std::string::npos) {
            throw ContentError(where + ": expected \"key: value\", found \"" + line + "\"");
        }
        const std::string key = Trim(line.substr(0, colon));
        if (key.empty()) {
            throw ContentError(where + ": a field needs a key before its colon");
        }
        for (char c : key) {
            if (!std::islower(static_cast<unsigned char>(c))) {
                throw ContentError(where + ": key \"" + key + "\" must be lower-case letters");
            }
        }
        if (!inRecord) {
            records.push_back(SourceRecord{shownName, lineNumber, {}, {}});
            inRecord = true;
        }
        // There is a record to take: the step above pushes one whenever none is open.
        SourceRecord& record = records.back();
        if (record.fields.contains(key)) {
            throw ContentError(where + ": key \"" + key + "\" appears twice in one record");
        }
        record.order.push_back(key);
        // An empty value is stored as it is; ExpectKeys decides whether the key may be empty.
        record.fields[key] = SourceField{Trim(line.substr(colon + 1)), lineNumber};
    }
    return records;
}

std::vector<SourceField> SourceReader::ReadLines(const std::filesystem::path& path,
                                                 const std::string& shownName) {
    return ParseLines(ReadText(path, shownName));
}

std::vector<SourceField> SourceReader::ParseLines(const std::string& text) {
    std::vector<SourceField> lines;
    std::istringstream in(text);
    std::string raw;
    int lineNumber = 0;
    while (std::getline(in, raw)) {
        ++lineNumber;
        const std::string line = Trim(raw);
        // `#` counts only as the first character after trimming. In "CAT # pet" it is part of the
        // line.
        if (!line.empty() && line.front() != '#') {
            lines.push_back(SourceField{line, lineNumber});
        }
    }
    return lines;
}
