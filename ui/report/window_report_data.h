#pragma once

#include "ui/common/Frmmain_controls.h"
#include "ui/common/session.h"
#include "ui/report/report_data.h"

namespace capillary {

// The report data as the main window shows it now: the texts of its fields exactly as
// displayed, the unit system in effect, and today's date and time. The heading is left empty
// for the title dialog to give.
ReportData reportDataFromWindow(const FrmmainControls& window, const Session& session);

}  // namespace capillary
