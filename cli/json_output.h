#pragma once

#include <cstdio>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/core/result.h"

namespace capillary::cli {

// Prints `json` indented, one object to a run. Every text in it becomes valid UTF-8: a byte
// that is not (an option typed in another encoding) is replaced by U+FFFD, never refused.
void printJson(const nlohmann::ordered_json& json, std::FILE* out);

// A figure, or null where a model gives none.
template <typename T>
nlohmann::ordered_json orNull(const std::optional<T>& value) {
    return value ? nlohmann::ordered_json(*value) : nlohmann::ordered_json(nullptr);
}
template <typename T>
nlohmann::ordered_json orNull(const Result<T>& value) {
    return value ? nlohmann::ordered_json(*value) : nlohmann::ordered_json(nullptr);
}

}  // namespace capillary::cli
