#include "ui/analysis/chart_panel.h"

#include <QChartView>
#include <QLabel>
#include <QMouseEvent>
#include <QToolTip>
#include <QVBoxLayout>

#include "ui/analysis/analysis_charts.h"

namespace capillary {
namespace {

constexpr double kStaleOpacity = 0.45;

// A chart view whose points show their figures when the pointer rests near them, in a tooltip
// and through the panel's pointedAt.
class ReadOutView : public QChartView {
  public:
    explicit ReadOutView(ChartPanel* panel) : panel_(panel) { viewport()->setMouseTracking(true); }

  protected:
    void mouseMoveEvent(QMouseEvent* event) override {
        QChartView::mouseMoveEvent(event);
        const QString text =
            chart() ? readOutAt(*chart(), chart()->mapFromScene(mapToScene(event->pos())))
                    : QString();
        emit panel_->pointedAt(text);
        if (text.isEmpty()) {
            QToolTip::hideText();
        } else {
            QToolTip::showText(event->globalPosition().toPoint(), text, this);
        }
    }
    void leaveEvent(QEvent* event) override {
        QChartView::leaveEvent(event);
        emit panel_->pointedAt(QString());
    }

  private:
    ChartPanel* panel_;
};

}  // namespace

ChartPanel::ChartPanel(QWidget* parent)
    : QWidget(parent), chartView_(new ReadOutView(this)), legend_(new QLabel) {
    chartView_->setRenderHint(QPainter::Antialiasing);
    chartView_->setMinimumSize(260, 210);
    legend_->setWordWrap(true);
    legend_->setTextFormat(Qt::RichText);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(chartView_, 1);
    layout->addWidget(legend_);
}

void ChartPanel::setChartName(const QString& chartName) {
    chartView_->setObjectName(chartName);
    legend_->setObjectName(chartName + QStringLiteral("Legend"));
}

void ChartPanel::showView(const ChartView& view, bool stale) {
    view_ = view;
    QChart* old = chartView_->chart();
    auto* chart = new AnalysisChart(view);
    chartView_->setChart(chart);
    delete old;
    legend_->setText(legendText(view));
    setStale(stale);
}

void ChartPanel::setStale(bool stale) {
    if (QChart* chart = chartView_->chart()) chart->setOpacity(stale ? kStaleOpacity : 1.0);
}

}  // namespace capillary
