#include "io/project_design.h"

#include "engine/input/unit_switch.h"

namespace capillary {

OpenedDesign openedDesign(const ProjectRecord& r) {
    OpenedDesign design{r.inputs, r.unitSystem()};
    if (auto shown = reformatSavedPressureDrop(r.inputs.maxPressureDrop, design.unit)) {
        design.texts.maxPressureDrop = *shown;
    }
    return design;
}

std::string openFailureMessage(std::string_view fileName, std::string_view reason) {
    return "Cannot open " + std::string(fileName) + ": " + std::string(reason) + ".";
}

}  // namespace capillary
