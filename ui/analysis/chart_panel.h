#pragma once

#include <QWidget>

#include "engine/analysis/analysis_views.h"

class QChartView;
class QLabel;

namespace capillary {

// A chart with its legend wrapped beneath it. Its view is named as the chart (say "BoreChart"),
// the legend with "Legend" after it; the panel itself carries "Panel" after it.
class ChartPanel : public QWidget {
    Q_OBJECT

  public:
    explicit ChartPanel(QWidget* parent = nullptr);

    // Names the view and the legend after `chartName`.
    void setChartName(const QString& chartName);

    // Draws the view, greyed when `stale`; the old chart goes.
    void showView(const ChartView& view, bool stale);
    void setStale(bool stale);

    // The view drawn last, empty before any.
    const ChartView& view() const { return view_; }
    QChartView* chartView() const { return chartView_; }

  signals:
    // The figures of the point under the pointer, or an empty text when it leaves them.
    void pointedAt(const QString& figures);

  private:
    QChartView* chartView_;
    QLabel* legend_;
    ChartView view_;
};

}  // namespace capillary
