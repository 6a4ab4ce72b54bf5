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

int projectFileLine(InputField field) {
    switch (field) {
        case InputField::Cmbrt:
            return 1;
        case InputField::Txtcapacity:
            return 2;
        case InputField::Txtet:
            return 3;
        case InputField::Txtct:
            return 4;
        case InputField::Txtsh:
            return 5;
        case InputField::Txtsc:
            return 6;
        case InputField::Cmbdpd:
            return 7;
        case InputField::Txtcircuit:
            return 8;
    }
    return 0;
}

std::string openFailureMessage(std::string_view fileName, std::string_view reason) {
    return "Cannot open " + std::string(fileName) + ": " + std::string(reason) + ".";
}

}  // namespace capillary
