#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace capillary {

// The refrigerant field offers every registered refrigerant, in the registry's order: the names
// as the window's list shows them.
std::vector<std::string_view> refrigerantNames();

// The same names as a sentence gives a choice, "R22, R134a, … R410A or R507A", as the command
// line's help and messages word it.
std::string refrigerantNamesText();

}  // namespace capillary
