#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/analysis/tube_analysis.h"

namespace capillary {

// Each tab of the tube analysis window as one view: its tables, charts and sentences, every
// figure and label already in the design's units and words (engine/core/figures.h), so that the
// window only draws it.

// A table: its columns (a name, the unit beneath it, a tip) and its rows of texts.
struct TableColumn {
    std::string name;  // may hold a line break where a heading is wide
    std::string unit;  // empty for a pure number or words
    std::string tip;
};

enum class RowMark {
    None,
    Chosen,    // the chosen bore, the suggested tube, a design temperature: bold and shaded
    Choke,     // the step where the flow chokes
    SizedEnd,  // the first step at or past the sized tube's end
};

struct TableRow {
    std::vector<std::string> cells;
    RowMark mark = RowMark::None;
    std::string tip;  // on the first cell
};

struct TableView {
    std::vector<TableColumn> columns;
    std::vector<TableRow> rows;
};

// A chart: its axes and its series, each point with the figures a hovering pointer reads.
enum class AxisScale {
    Linear,
    Logarithmic,        // decades
    LogarithmicFifths,  // five labels a decade, for a span of less than one
};

struct ChartAxis {
    std::string title;
    AxisScale scale = AxisScale::Linear;
    std::optional<std::pair<double, double>> range;  // fixed; else padded around its figures
    std::vector<double> spans;                       // figures the range takes in besides
    bool fromZero = false;                           // a linear range that starts at zero
    int labelDecimals = -1;                          // fixed decimals, or the axis's own
    int ticks = 0;                                   // the axis's own when zero
};

enum class SeriesStyle { Line, DashedLine, Marker, Band };
enum class SeriesColour { Length, Second, Third, Chosen, Choke, Sized };
// A rule runs across the whole range of the other axis at its one figure.
enum class Rule { None, Horizontal, Vertical };

struct ChartPoint {
    double x = 0.0;
    double y = 0.0;
    std::string readOut;  // "0.090 in bore, 22.11 ft"; empty where hovering shows nothing
};

struct ChartSeries {
    std::string name;  // in the legend, and before a read-out
    std::string mark;  // a name a reader (or a test) finds the series by; empty for a curve
    SeriesStyle style = SeriesStyle::Line;
    SeriesColour colour = SeriesColour::Length;
    double size = 2;                 // a line's width or a marker's diameter, pixels
    bool listed = true;              // named in the legend
    bool rightAxis = false;          // against the second y axis
    std::vector<ChartPoint> points;  // a band's upper edge
    std::vector<ChartPoint> lower;   // a band's lower edge
    Rule rule = Rule::None;
    double at = 0.0;  // a rule's figure
};

struct ChartView {
    std::string title;
    ChartAxis x;
    ChartAxis y;
    std::optional<ChartAxis> y2;  // on the right
    std::vector<ChartSeries> series;

    // Whether anything is drawn (an empty chart has its title alone, saying why).
    bool drawn() const { return !series.empty(); }
};

// The object names of the marked series, so that a reader (or a test) can find them.
inline constexpr std::string_view kChosenBoreMark = "ChosenBore";
inline constexpr std::string_view kLimitMark = "ShortestLength";
inline constexpr std::string_view kChokeMark = "ChokePoint";
inline constexpr std::string_view kSizedEndMark = "SizedTubeEnd";
inline constexpr std::string_view kSuggestedMark = "SuggestedTube";

// Bores: the fourteen standard bores as the sizing tried them, and their lengths on a
// logarithmic axis with the shortest tube the limit allows.
struct BoresView {
    TableView table;
    ChartView chart;
};
BoresView boresView(const TubeAnalysis& analysis);

// The line beneath the Tubes and Second opinion tables: their lengths leave out the heat the
// capillary gives the suction line it is soldered to.
inline constexpr std::string_view kAdiabaticSentence =
    "Adiabatic lengths: the tube exchanges no heat with the suction line.";

// Tubes: every catalogue bore at the design's flow with the band of the bore tolerance, and the
// suggestion.
struct TubesView {
    TableView table;
    ChartView chart;
    std::string suggestion;
    std::string adiabatic;  // kAdiabaticSentence
};
TubesView tubesView(const TubeAnalysis& analysis, double boreToleranceIn);

// Along the tube: the homogeneous march along bore `index` (1 … 14), `picked` by the engineer
// or shown by default.
struct AlongView {
    std::string title;
    ChartView pressure;  // pressure and temperature
    ChartView quality;   // quality and velocity
    TableView steps;
};
AlongView alongView(const TubeAnalysis& analysis, int index, bool picked);

// Second opinion: the chosen tube by each method, the reason for every figure a method cannot
// give, and the flow the sized bore passes against its length.
struct OpinionView {
    std::string hint;
    TableView table;
    std::vector<std::string> reasons;
    ChartView chart;
    std::string adiabatic;  // kAdiabaticSentence
};
OpinionView opinionView(const TubeAnalysis& analysis);

// Refrigerant: the design's refrigerant saturated from its evaporating to its condensing
// temperature, under the line naming its equations.
struct RefrigerantView {
    std::string source;
    TableView table;
};
RefrigerantView refrigerantView(const CalculatedDesign& calculated);

}  // namespace capillary
