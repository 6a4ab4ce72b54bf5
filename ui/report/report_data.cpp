#include "ui/report/report_data.h"

#include "ui/report/calendar.h"

namespace capillary {

// The time text follows the regional format, so it comes in the locale's own encoding.
ReportMoment reportMomentOf(const std::tm& local) {
    const CivilDate date = civilDateOf(local);
    return ReportMoment{
        QString::fromStdString(gregorianDateText(date)),
        QString::fromStdString(solarHijriDateText(date)),
        QString::fromLocal8Bit(timeOfDayText(local)),
    };
}

ReportMoment reportMomentNow() { return reportMomentOf(localNow()); }

ReportData reportData(UnitSystem unit, const InputTexts& inputs, const OutputTexts& outputs) {
    const auto q = [](const std::string& text) { return QString::fromStdString(text); };
    ReportData data;
    data.unit = unit;
    data.refrigerant = q(inputs.refrigerant);
    data.capacity = q(inputs.capacity);
    data.evaporatingTemperature = q(inputs.evaporating);
    data.condensingTemperature = q(inputs.condensing);
    data.subcooling = q(inputs.subcooling);
    data.circuits = q(inputs.circuits);
    data.pressureDrop = q(outputs.actualPressureDrop);
    data.lineSize = q(outputs.lineSize);
    data.velocity = q(outputs.velocity);
    data.length = q(outputs.length);
    data.totalPressureDrop = q(outputs.totalPressureDrop);
    data.boreDescription = q(outputs.lineSizeCaption);
    data.moment = reportMomentNow();
    return data;
}

}  // namespace capillary
