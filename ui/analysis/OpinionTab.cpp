#include "ui/analysis/OpinionTab.h"
#include "ui_OpinionTab.h"

#include <QHeaderView>
#include <QStringList>

#include "engine/analysis/analysis_views.h"
#include "ui/analysis/analysis_tables.h"
#include "ui/common/qt_text.h"

namespace capillary {

OpinionTab::OpinionTab(QWidget* parent)
    : AnalysisTab(parent), ui_(std::make_unique<Ui::OpinionTab>()) {
    ui_->setupUi(this);
    ui_->OpinionChartPanel->setChartName(QStringLiteral("OpinionChart"));
    ui_->OpinionSideBySide->setStretchFactor(0, 1);
    ui_->OpinionSideBySide->setStretchFactor(1, 1);
    keepSideBySide(ui_->OpinionSideBySide);
}

OpinionTab::~OpinionTab() = default;

void OpinionTab::showAnalysis(const TubeAnalysis& analysis) {
    const OpinionView view = opinionView(analysis);
    QTableWidget& table = *ui_->OpinionTable;
    fillTable(table, view.table);
    keepColumnsWhole(table);
    ui_->OpinionHint->setText(toQString(view.hint));
    QStringList reasons;
    for (const std::string& reason : view.reasons) reasons << toQString(reason);
    ui_->OpinionReasons->setText(reasons.join(QLatin1Char(' ')));
    ui_->OpinionReasons->setVisible(!reasons.isEmpty());
    ui_->OpinionAdiabatic->setText(toQString(view.adiabatic));
    // As high as its rows, so the sentences on the methods stand right beneath it.
    int height = table.horizontalHeader()->sizeHint().height() + 2 * table.frameWidth();
    for (int row = 0; row < table.rowCount(); ++row) height += table.rowHeight(row);
    table.setFixedHeight(height);
    ui_->OpinionChartPanel->showView(view.chart, stale());
    rearrange();
}

QTableWidget* OpinionTab::table() const { return ui_->OpinionTable; }

std::vector<ChartPanel*> OpinionTab::charts() const { return {ui_->OpinionChartPanel}; }

}  // namespace capillary
