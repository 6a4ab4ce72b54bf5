#include "json_output.h"

#include <string>

namespace capillary::cli {

void printJson(const nlohmann::ordered_json& json, std::FILE* out) {
    const std::string text =
        json.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
    std::fwrite(text.data(), 1, text.size(), out);
}

}  // namespace capillary::cli
