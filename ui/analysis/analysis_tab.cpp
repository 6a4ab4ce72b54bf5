#include "ui/analysis/analysis_tab.h"

#include <QLayout>
#include <QResizeEvent>
#include <QSplitter>

#include <algorithm>

#include "ui/analysis/chart_panel.h"

namespace capillary {
namespace {

// The room a tab's margins and its scroll bar take around its contents, pixels.
constexpr int kPageMargin = 48;

}  // namespace

void AnalysisTab::setStale(bool stale) {
    stale_ = stale;
    setEnabled(!stale);
    for (ChartPanel* panel : charts()) panel->setStale(stale);
}

void AnalysisTab::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    rearrange();
}

void AnalysisTab::rearrange() { arrangeForWidth(width() - kPageMargin); }

void AnalysisTab::arrangeForWidth(int available) {
    for (QSplitter* splitter : sideBySide_) {
        int needed = splitter->handleWidth();
        for (int i = 0; i < splitter->count(); ++i) {
            const QWidget* side = splitter->widget(i);
            needed += std::max(side->minimumWidth(), side->minimumSizeHint().width());
        }
        const bool sideBySide = available >= needed;
        splitter->setOrientation(sideBySide ? Qt::Horizontal : Qt::Vertical);
        // One above the other, a side's wrapped sentences need the height they take at the
        // full width; a splitter asks only for the height at their widest, so the side below
        // would be drawn over them.
        for (int i = 0; i < splitter->count(); ++i) {
            QWidget* side = splitter->widget(i);
            const QLayout* layout = side->layout();
            const bool wraps = !sideBySide && layout && layout->hasHeightForWidth();
            side->setMinimumHeight(wraps ? layout->totalHeightForWidth(available) : 0);
        }
    }
}

}  // namespace capillary
