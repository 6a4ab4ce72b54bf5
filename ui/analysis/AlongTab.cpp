#include "ui/analysis/AlongTab.h"
#include "ui_AlongTab.h"

#include <QChartView>

#include "engine/analysis/analysis_views.h"
#include "ui/analysis/analysis_tables.h"
#include "ui/common/qt_text.h"

namespace capillary {

AlongTab::AlongTab(QWidget* parent) : AnalysisTab(parent), ui_(std::make_unique<Ui::AlongTab>()) {
    ui_->setupUi(this);
    ui_->PressureChartPanel->setChartName(QStringLiteral("PressureChart"));
    ui_->QualityChartPanel->setChartName(QStringLiteral("QualityChart"));
    // At least eight steps in view, at any scale factor.
    ui_->StepTable->setMinimumHeight(heightForRows(*ui_->StepTable, 8));
    ui_->AlongSplit->setSizes({380, 200});
}

AlongTab::~AlongTab() = default;

void AlongTab::showAnalysis(const TubeAnalysis& analysis) {
    analysis_ = analysis;
    // Without a chosen bore the widest is shown, as the one nearest to meeting the limit.
    showBore(analysis.chosenIndex.value_or(kBoreCount), false);
}

void AlongTab::showBore(int index, bool picked) {
    if (!analysis_) return;
    bore_ = index;
    const AlongView view = alongView(*analysis_, index, picked);
    ui_->ProfileTitle->setText(toQString(view.title));
    ui_->PressureChartPanel->showView(view.pressure, stale());
    ui_->QualityChartPanel->showView(view.quality, stale());
    fillTable(*ui_->StepTable, view.steps);
    ui_->StepTable->scrollToTop();  // each bore's steps start at the inlet
}

void AlongTab::arrangeForWidth(int available) {
    AnalysisTab::arrangeForWidth(available);
    int charts = 0;
    for (const ChartPanel* panel : {ui_->PressureChartPanel, ui_->QualityChartPanel}) {
        charts += panel->chartView()->minimumWidth();
    }
    ui_->profileChartsLayout->setDirection(available >= charts + 48 ? QBoxLayout::LeftToRight
                                                                    : QBoxLayout::TopToBottom);
}

QTableWidget* AlongTab::table() const { return ui_->StepTable; }

std::vector<ChartPanel*> AlongTab::charts() const {
    return {ui_->PressureChartPanel, ui_->QualityChartPanel};
}

}  // namespace capillary
