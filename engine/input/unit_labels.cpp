#include "engine/input/unit_labels.h"

#include <string>
#include <vector>

#include "engine/input/field_limits.h"
#include "engine/input/input_fields.h"

namespace capillary {
namespace {

constexpr UnitLabels kEnglish{
    "System Capacity (tons) :",
    "Evaporating Temperature (F) :",
    "Condensing Temperature (F) :",
    "Superheat (F) :",
    "Subcool (F) :",
    "Max. Pressure drop (Psi / Ft) :",
    "Psi",
    "FPS",
    "Ft ",
    "Psi / Ft",
    {},  // the tooltips come from the fields' limits
    {},
    {},
    {},
    {},
    {"1", "1.5", "2", "3", "4", "5", "7", "10", "15", "20", "30", "40", "50", "70", "100"},
    1,
};

constexpr UnitLabels kMetric{
    "System Capacity (kw) :",
    "Evaporating Temperature (C) :",
    "Condensing Temperature (C) :",
    "Superheat (C) :",
    "Subcool (C) :",
    "Max. Pressure drop (Bar / Meter) :",
    "bar",
    "m/s",
    "mm ",
    "Bar / Meter",
    {},
    {},
    {},
    {},
    {},
    {"0.05", "0.1", "0.15", "0.2", "0.25", "0.35", "0.5", "0.7", "1", "1.5", "2", "2.5", "3.5", "5",
     "7"},
    2,
};

// The captions of one unit system with the tooltips written from the fields' limits. Built in
// place once and never copied, so the tooltips' views keep pointing at their own texts.
class TippedLabels {
  public:
    TippedLabels(const UnitLabels& captions, UnitSystem unit) : labels_(captions) {
        tips_.reserve(kInputFields.size());
        for (const InputFieldInfo& info : kInputFields) {
            const FieldLimits* limits = fieldLimits(info.field);
            if (!info.tooltip || !limits) continue;
            labels_.*info.tooltip = tips_.emplace_back(validRangeText(limits->in(unit)));
        }
    }
    TippedLabels(const TippedLabels&) = delete;
    TippedLabels& operator=(const TippedLabels&) = delete;

    const UnitLabels& labels() const { return labels_; }

  private:
    std::vector<std::string> tips_;
    UnitLabels labels_;
};

}  // namespace

const UnitLabels& unitLabels(UnitSystem unit) {
    static const TippedLabels english(kEnglish, UnitSystem::English);
    static const TippedLabels metric(kMetric, UnitSystem::Metric);
    return unit == UnitSystem::Metric ? metric.labels() : english.labels();
}

}  // namespace capillary
