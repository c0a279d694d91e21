#pragma once

#include <string_view>

namespace engine {

// Whether an address may be handed to the system browser: an http or https
// address with a host and nothing that a shell or opener could misread
// (no spaces or control characters, no leading '-').
bool IsWebAddress(std::string_view url);

}  // namespace engine
