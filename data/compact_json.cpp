/*
 * Serialises a JSON value to text without whitespace, by recursion: Append emits the structure and
 * calls itself for nested values, AppendQuoted wraps keys and strings, and AppendEscaped handles
 * their content. They all append to one string owned by Write, and the quote flag is passed down
 * unchanged, so keys and strings at every depth get the same delimiters.
 */
#include "data/compact_json.h"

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
                // The cast matters where char is signed: UTF-8 bytes from 0x80 up would be
                // negative, compare below 0x20 and be escaped.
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
    // With the flag set, each delimiter is a backslash and a quote, so the key a comes out as
    // \"a\".
    const char* quote = addQuoteEscapes ? "\\\"" : "\"";
    out += quote;
    AppendEscaped(out, text);
    out += quote;
}

void Append(std::string& out, const nlohmann::ordered_json& data, bool addQuoteEscapes) {
    switch (data.type()) {
        case nlohmann::json::value_t::object: {
            out += '{';
            // The comma goes before each member but the first, so an empty object gives {} and no
            // comma trails.
            bool first = true;
            // ordered_json iterates in insertion order, so members are written in the order they
            // were added.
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

}  // namespace

std::string CompactJson::Write(const nlohmann::ordered_json& data, bool addQuoteEscapes) {
    std::string out;
    Append(out, data, addQuoteEscapes);
    return out;
}
