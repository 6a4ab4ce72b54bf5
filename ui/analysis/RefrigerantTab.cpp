#include "ui/analysis/RefrigerantTab.h"
#include "ui_RefrigerantTab.h"

#include "engine/analysis/analysis_views.h"
#include "ui/analysis/analysis_tables.h"
#include "ui/common/qt_text.h"

namespace capillary {

RefrigerantTab::RefrigerantTab(QWidget* parent)
    : AnalysisTab(parent), ui_(std::make_unique<Ui::RefrigerantTab>()) {
    ui_->setupUi(this);
}

RefrigerantTab::~RefrigerantTab() = default;

void RefrigerantTab::showAnalysis(const TubeAnalysis& analysis) {
    const RefrigerantView view = refrigerantView(analysis.calculated);
    ui_->RefrigerantSource->setText(toQString(view.source));
    fillTable(*ui_->RefrigerantTable, view.table);
    ui_->RefrigerantTable->scrollToTop();
}

QTableWidget* RefrigerantTab::table() const { return ui_->RefrigerantTable; }

}  // namespace capillary
