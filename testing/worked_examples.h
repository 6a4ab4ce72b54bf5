#pragma once

#include <array>
#include <ostream>
#include <string>
#include <string_view>

#include "engine/core/units.h"
#include "engine/flow/tube_conditions.h"
#include "engine/input/input_fields.h"
#include "engine/sizing/design_case.h"

namespace capillary::test_support {

// A design as typed, with the five result texts the window shows for it.
struct WorkedExample {
    std::string_view name;
    UnitSystem unit;
    InputTexts texts;
    std::string_view lineSize, velocity, length, totalPressureDrop, actualPressureDrop;
};

inline void PrintTo(const WorkedExample& e, std::ostream* os) { *os << e.name; }

inline InputTexts designTexts(std::string_view capacity, std::string_view evaporating,
                              std::string_view condensing, std::string_view superheat,
                              std::string_view subcooling, std::string_view maxPressureDrop,
                              std::string_view circuits) {
    return {.refrigerant = "R22",
            .capacity = std::string(capacity),
            .evaporating = std::string(evaporating),
            .condensing = std::string(condensing),
            .superheat = std::string(superheat),
            .subcooling = std::string(subcooling),
            .maxPressureDrop = std::string(maxPressureDrop),
            .circuits = std::string(circuits)};
}

// The worked examples of the README; the first is the design most tests start from.
inline const std::array<WorkedExample, 5>& workedExamples() {
    static const std::array<WorkedExample, 5> examples{{
        {"TenPsiPerFoot", UnitSystem::English, designTexts("1", "40", "110", "0", "10", "10", "1"),
         "0.09", "15.86", "22.1", "130", "5.9"},
        {"FivePsiPerFoot", UnitSystem::English, designTexts("1", "40", "110", "0", "10", "5", "1"),
         "0.1", "12.84", "37.2", "130", "3.5"},
        {"TwoCircuits", UnitSystem::English, designTexts("1", "40", "110", "0", "10", "10", "2"),
         "0.07", "13.11", "23.0", "130", "5.6"},
        {"SuperheatIgnored", UnitSystem::English,
         designTexts("1", "40", "110", "15", "10", "10", "1"), "0.09", "15.86", "22.1", "130",
         "5.9"},
        {"ThreeAndAHalfKilowatts", UnitSystem::Metric,
         designTexts("3.5", "5", "45", "0", "5", "2", "1"), "0.09", "4.91", "7137", "10", "1.4"},
    }};
    return examples;
}

inline const WorkedExample& firstExample() { return workedExamples()[0]; }
inline const WorkedExample& metricExample() { return workedExamples()[4]; }

// The example as capillary-size's design options: "--units si --refrigerant R22 --capacity 3.5 …".
inline std::string commandLineOf(const WorkedExample& e) {
    std::string line = e.unit == UnitSystem::Metric ? "--units si" : "";
    for (const InputFieldInfo& info : kInputFields) {
        if (!line.empty()) line += ' ';
        line += std::string(info.option) + " " + e.texts.*info.text;
    }
    return line;
}

// The first example as the sizing and the flow models read it: R22, 1 ton, 40 °F evaporating,
// 110 °F condensing, 10 °F subcooling, at most 10 psi/ft, one circuit.
inline constexpr DesignCase kFirstDesign{
    .CAPACITY = 1, .et = 40, .ct = 110, .sh = 0, .sc = 10, .dpd = 10};
inline const TubeConditions kFirstConditions{
    .refrigerant = "R22", .condensingF = 110, .subcoolingF = 10, .evaporatingF = 40};

}  // namespace capillary::test_support
