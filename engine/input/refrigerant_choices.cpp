#include "engine/input/refrigerant_choices.h"

#include "engine/properties/refrigerant.h"

namespace capillary {

std::vector<std::string_view> refrigerantNames() {
    std::vector<std::string_view> names;
    for (const Refrigerant refrigerant : refrigerants()) names.push_back(refrigerant.name());
    return names;
}

std::string refrigerantNamesText() { return refrigerantChoices(); }

}  // namespace capillary
