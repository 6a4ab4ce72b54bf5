#include "ui/analysis/BoresTab.h"
#include "ui_BoresTab.h"

#include <QSignalBlocker>

#include "engine/analysis/analysis_views.h"
#include "ui/analysis/analysis_tables.h"

namespace capillary {

BoresTab::BoresTab(QWidget* parent) : AnalysisTab(parent), ui_(std::make_unique<Ui::BoresTab>()) {
    ui_->setupUi(this);
    ui_->BoreChartPanel->setChartName(QStringLiteral("BoreChart"));
    ui_->BoresSideBySide->setStretchFactor(0, 0);
    ui_->BoresSideBySide->setStretchFactor(1, 1);
    keepSideBySide(ui_->BoresSideBySide);
    // Picking a bore in the table, by mouse or by keyboard, shows the flow along that bore.
    connect(ui_->BoreTable, &QTableWidget::currentCellChanged, this, [this](int row) {
        if (row >= 0) emit borePicked(row + 1);
    });
}

BoresTab::~BoresTab() = default;

void BoresTab::showAnalysis(const TubeAnalysis& analysis) {
    const BoresView view = boresView(analysis);
    {
        const QSignalBlocker refilling(ui_->BoreTable);  // the window picks the bore after
        fillTable(*ui_->BoreTable, view.table);
    }
    keepColumnsWhole(*ui_->BoreTable);
    ui_->BoreChartPanel->showView(view.chart, stale());
    rearrange();  // the table's width may have changed
}

void BoresTab::selectBore(int index) {
    const QSignalBlocker picking(ui_->BoreTable);
    ui_->BoreTable->selectRow(index - 1);
}

QTableWidget* BoresTab::table() const { return ui_->BoreTable; }

std::vector<ChartPanel*> BoresTab::charts() const { return {ui_->BoreChartPanel}; }

}  // namespace capillary
