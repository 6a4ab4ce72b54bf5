#pragma once

#include <cstdio>

#include <nlohmann/json.hpp>

namespace capillary::cli {

// Prints `json` indented, one object to a run. Every text in it becomes valid UTF-8: a byte
// that is not (an option typed in another encoding) is replaced by U+FFFD, never refused.
void printJson(const nlohmann::ordered_json& json, std::FILE* out);

}  // namespace capillary::cli
