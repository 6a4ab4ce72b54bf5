#include "ui/report/window_report_data.h"

#include <QLabel>
#include <QLineEdit>

namespace capillary {

ReportData reportDataFromWindow(const FrmmainControls& window, const Session& session) {
    const auto shown = [](const auto* control) { return control->text().toStdString(); };
    const OutputTexts results{.lineSize = shown(window.Txtlinesize),
                              .velocity = shown(window.Txtvelocity),
                              .length = shown(window.Txtel),
                              .totalPressureDrop = shown(window.Txttpd),
                              .actualPressureDrop = shown(window.Adpd),
                              .lineSizeCaption = shown(window.Lbl13)};
    return reportData(session.unit, window.inputTexts(), results);
}

}  // namespace capillary
