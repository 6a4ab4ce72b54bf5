#pragma once

#include <QChart>
#include <QString>

#include <vector>

#include "engine/analysis/analysis_views.h"

class QPointF;
class QXYSeries;

namespace capillary {

// The object names of the marked series, so that a reader (or a test) can find them.
inline constexpr const char* kChosenBoreSeries = kChosenBoreMark.data();
inline constexpr const char* kLimitSeries = kLimitMark.data();
inline constexpr const char* kChokeSeries = kChokeMark.data();
inline constexpr const char* kSizedEndSeries = kSizedEndMark.data();
inline constexpr const char* kSuggestedSeries = kSuggestedMark.data();

// A chart as the engine's view gives it, drawn with Qt Charts: every figure and read-out comes
// from the view, which the chart keeps beside the series it drew from it. Its own legend is
// hidden; legendText names the series beneath it, wrapped where Qt's legend would cut.
class AnalysisChart : public QChart {
  public:
    explicit AnalysisChart(ChartView view);

    const ChartView& view() const { return view_; }

    // The figures of the point nearest `position` (in the chart's coordinates), within a few
    // pixels, as a hovering read-out shows them: "Pressure: 5.405 ft, 209.9 psia"; empty when
    // no point is that near.
    QString readOutAt(const QPointF& position);

  private:
    struct Drawn {
        QXYSeries* series;
        const ChartSeries* data;
    };
    ChartView view_;
    std::vector<Drawn> drawn_;  // the series with read-outs, in the order drawn
};

// The read-out of an analysis chart (see AnalysisChart::readOutAt); empty for any other chart.
QString readOutAt(QChart& chart, const QPointF& position);

// The view's series as rich text, a coloured mark and the name each, to wrap beneath it; a
// series with nothing to draw goes unnamed.
QString legendText(const ChartView& view);

}  // namespace capillary
