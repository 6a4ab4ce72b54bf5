#pragma once

#include <QString>

#include "engine/analysis/analysis_rows.h"
#include "engine/analysis/catalogue_tubes.h"
#include "engine/analysis/tube_analysis.h"
#include "engine/flow/homogeneous_flow.h"

class QChart;
class QPointF;

namespace capillary {

// The object names of the marked series, so that a reader (or a test) can find them.
inline constexpr const char* kChosenBoreSeries = "ChosenBore";
inline constexpr const char* kLimitSeries = "ShortestLength";
inline constexpr const char* kChokeSeries = "ChokePoint";
inline constexpr const char* kSizedEndSeries = "SizedTubeEnd";
inline constexpr const char* kSuggestedSeries = "SuggestedTube";

// Every chart names its series in a legend of its own beneath it (see legendText), which wraps
// where Qt's legend would cut; its own legend is hidden. Hovering a point shows its figures.

// Length against bore on a logarithmic length axis: every bore with a real tube, the chosen
// one marked, and the shortest length the gradient limit allows (bores below it fail).
QChart* makeBoreChart(const TubeAnalysis& analysis);

// Pressure and temperature against the length from the inlet, by the homogeneous model; the
// choke point marked on each curve when the flow chokes, and the sized tube's end
// (`sizedLengthFt`, when it is a real tube) as a dashed line.
QChart* makePressureChart(const HomogeneousFlow& flow, double sizedLengthFt, UnitSystem unit);

// Quality and velocity against the length from the inlet, marked likewise.
QChart* makeQualityChart(const HomogeneousFlow& flow, double sizedLengthFt, UnitSystem unit);

// The flow the sized bore passes against its length (logarithmic) by each method, with the
// design flow and the sized length marked.
QChart* makeOpinionChart(const TubeAnalysis& analysis, const OpinionCurves& curves);

// Length against bore of the catalogue tubes on logarithmic axes, the band of the bore
// tolerance shaded, the usual lengths dashed and the suggested tube marked.
QChart* makeCatalogueChart(const CatalogueTubes& tubes, UnitSystem unit);

// An empty chart with a title that says why there is nothing to draw.
QChart* makeEmptyChart(const QString& why);

// The figures of the chart's point nearest `position` (in the chart's coordinates), within a
// few pixels, as a hovering read-out shows them: "Pressure: 5.405 ft, 209.9 psia"; empty when
// no point is that near.
QString readOutAt(QChart& chart, const QPointF& position);

// The chart's series as rich text, a coloured mark and the name each, to wrap beneath it.
QString legendText(const QChart& chart);

}  // namespace capillary
