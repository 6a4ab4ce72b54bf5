#include "ui/analysis/TubesTab.h"
#include "ui_TubesTab.h"

#include <QSignalBlocker>

#include "engine/analysis/analysis_rows.h"
#include "engine/analysis/analysis_views.h"
#include "engine/analysis/catalogue_tubes.h"
#include "ui/analysis/analysis_tables.h"
#include "ui/common/qt_text.h"

namespace capillary {

TubesTab::TubesTab(QWidget* parent) : AnalysisTab(parent), ui_(std::make_unique<Ui::TubesTab>()) {
    ui_->setupUi(this);
    ui_->TubeChartPanel->setChartName(QStringLiteral("TubeChart"));
    ui_->TubesSideBySide->setStretchFactor(0, 0);
    ui_->TubesSideBySide->setStretchFactor(1, 1);
    keepSideBySide(ui_->TubesSideBySide);
    connect(ui_->BoreTolerance, &QDoubleSpinBox::valueChanged, this, [this] { showTubes(); });
}

TubesTab::~TubesTab() = default;

void TubesTab::showAnalysis(const TubeAnalysis& analysis) {
    analysis_ = analysis;
    const UnitSystem unit = analysis.calculated.unit;
    {
        const ToleranceSetting setting = toleranceSetting(defaultBoreToleranceIn(unit), unit);
        const QSignalBlocker resetting(ui_->BoreTolerance);
        ui_->BoreTolerance->setSuffix(QStringLiteral(" ") + toQString(setting.unit));
        ui_->BoreTolerance->setDecimals(setting.decimals);
        ui_->BoreTolerance->setSingleStep(setting.step);
        ui_->BoreTolerance->setRange(0, toleranceSetting(kMaxBoreToleranceIn, unit).value);
        ui_->BoreTolerance->setValue(setting.value);
    }
    showTubes();
}

void TubesTab::showTubes() {
    if (!analysis_) return;
    const UnitSystem unit = analysis_->calculated.unit;
    const TubesView view =
        tubesView(*analysis_, toleranceInches(ui_->BoreTolerance->value(), unit));
    fillTable(*ui_->TubeTable, view.table);
    keepColumnsWhole(*ui_->TubeTable);
    ui_->Suggestion->setText(toQString(view.suggestion));
    ui_->TubesAdiabatic->setText(toQString(view.adiabatic));
    ui_->TubeChartPanel->showView(view.chart, stale());
    rearrange();
}

QTableWidget* TubesTab::table() const { return ui_->TubeTable; }

std::vector<ChartPanel*> TubesTab::charts() const { return {ui_->TubeChartPanel}; }

}  // namespace capillary
