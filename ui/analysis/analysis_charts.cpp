#include "ui/analysis/analysis_charts.h"

#include <QAreaSeries>
#include <QChart>
#include <QFont>
#include <QLegend>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QPen>
#include <QScatterSeries>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>

#include "engine/analysis/figure_texts.h"
#include "engine/core/fixed_point.h"
#include "engine/sizing/Mdlfitting.h"
#include "ui/common/qt_text.h"

namespace capillary {
namespace {

// The bore axis ends a little past the widest standard bore, so that its point is not on the
// chart's edge.
constexpr double kBoreAxisEndIn = BoreTable.back().diameterFt * kInchesPerFoot + 0.01;
const QColor kLengthColour{31, 90, 150};
const QColor kSecondColour{184, 105, 46};
const QColor kThirdColour{110, 60, 150};
const QColor kChosenColour{40, 140, 60};
const QColor kChokeColour{200, 30, 30};
const QColor kSizedColour{90, 90, 90};

// The design's unit system, kept on the chart for its read-outs.
const char* const kUnit = "readOutUnit";

// A series the chart's own legend leaves out, its name shown only on hovering.
const char* const kUnlisted = "unlisted";

QFont chartFont(double points, bool bold = false) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QChart* newChart(const QString& title, UnitSystem unit = UnitSystem::English) {
    auto* chart = new QChart;
    chart->setProperty(kUnit, static_cast<int>(unit));
    chart->setTitle(title);
    chart->setTitleFont(chartFont(10, true));
    chart->legend()->hide();  // legendText names the series beneath the chart, wrapped
    chart->setMargins(QMargins(6, 6, 6, 6));
    chart->setBackgroundRoundness(0);
    return chart;
}

template <typename Axis>
Axis* newAxis(const QString& title) {
    auto* axis = new Axis;
    axis->setTitleText(title);
    axis->setTitleFont(chartFont(9));
    axis->setLabelsFont(chartFont(8.5));
    return axis;
}

QString heading(const char* name, Figure figure, UnitSystem unit) {
    return toQString(figureHeading(name, figure, unit));
}

// A value already in the design's units, in its quantity's precision.
QString shown(Figure figure, double value, UnitSystem unit) {
    const FigureFormat format = figureFormat(figure, unit);
    const std::string number = format.significant > 0 ? formatSignificant(value, format.significant)
                                                      : formatFixed(value, format.decimals);
    return format.unit.empty()
               ? toQString(number)
               : QStringLiteral("%1 %2").arg(toQString(number), toQString(format.unit));
}

// What the read-out shows of a point: a figure of the table, or a bore in inches or mm.
constexpr int kBoreInches = -1;
constexpr int kBoreMillimetres = -2;
const char* const kXFigure = "readOutX";
const char* const kYFigure = "readOutY";

QString readOutText(int figure, double value, UnitSystem unit) {
    if (figure == kBoreInches) return QString::number(value, 'f', 3) + QStringLiteral(" in bore");
    if (figure == kBoreMillimetres) {
        return QString::number(value, 'f', 1) + QStringLiteral(" mm bore");
    }
    return shown(static_cast<Figure>(figure), value, unit);
}

// Hovering a point of the series shows its figures (see readOutAt).
void readOut(QXYSeries* series, int xFigure, Figure yFigure) {
    series->setProperty(kXFigure, xFigure);
    series->setProperty(kYFigure, static_cast<int>(yFigure));
}
void readOut(QXYSeries* series, Figure xFigure, Figure yFigure) {
    readOut(series, static_cast<int>(xFigure), yFigure);
}

void attach(QChart& chart, QAbstractSeries* series, QAbstractAxis* x, QAbstractAxis* y) {
    chart.addSeries(series);
    series->attachAxis(x);
    series->attachAxis(y);
}

QLineSeries* line(const QString& name, const QColor& colour, Qt::PenStyle style = Qt::SolidLine,
                  double width = 2) {
    auto* series = new QLineSeries;
    series->setName(name);
    series->setPen(QPen(colour, width, style));
    return series;
}

QScatterSeries* marker(const QString& name, const char* objectName, const QColor& colour,
                       double size) {
    auto* series = new QScatterSeries;
    series->setName(name);
    series->setObjectName(QString::fromLatin1(objectName));
    series->setColor(colour);
    series->setBorderColor(colour.darker(140));
    series->setMarkerSize(size);
    return series;
}

void unlist(QAbstractSeries* series) { series->setProperty(kUnlisted, true); }

// The span of the figures a chart shows.
struct Span {
    double low = std::numeric_limits<double>::infinity();
    double high = -std::numeric_limits<double>::infinity();
    void add(double value) {
        if (!std::isfinite(value)) return;
        low = std::min(low, value);
        high = std::max(high, value);
    }
    bool empty() const { return !(low <= high); }
};

// A linear axis with room around its figures, so that no curve runs along the frame; a flat
// or one-point curve gets room of its own instead of an empty range. Never below zero for
// figures that are not.
void padAxis(QValueAxis* axis, Span span) {
    if (span.empty()) span = {0, 1};
    double room = (span.high - span.low) * 0.06;
    if (!(room > 1e-9 * std::max(1.0, std::fabs(span.high)))) {
        room = std::max(std::fabs(span.high) * 0.05, 0.05);
    }
    double low = span.low - room;
    if (span.low >= 0 && low < 0) low = 0;
    axis->setRange(low, span.high + room);
    axis->applyNiceNumbers();
}

// A logarithmic axis over whole decades around its figures, its labels plain decimals.
void padLogAxis(QLogValueAxis* axis, Span span) {
    if (span.empty() || !(span.low > 0)) span = {1, 10};
    const double low = std::pow(10, std::floor(std::log10(span.low / 1.5)));
    const double high = std::pow(10, std::ceil(std::log10(span.high * 1.5)));
    axis->setBase(10);
    axis->setRange(low, high);
    // Plain numbers at every decade, never "1e+06".
    axis->setLabelFormat(high < 1e6 ? QStringLiteral("%g") : QStringLiteral("%.0f"));
    axis->setMinorTickCount(high / low <= 1e3 ? 8 : 0);
}

double length(double feet, UnitSystem unit) { return figureValue(Figure::Length, feet, unit); }

// A profile chart with two quantities, one on each side, against the length from the inlet.
struct ProfileSide {
    const char* name;
    Figure figure;
    double (*value)(const FlowProfilePoint&);
};

QChart* profileChart(const HomogeneousFlow& flow, double sizedLengthFt, UnitSystem unit,
                     const QString& title, ProfileSide leftSide, ProfileSide rightSide) {
    QChart* chart = newChart(title, unit);
    auto* x = newAxis<QValueAxis>(heading("Length from the inlet", Figure::Length, unit));
    auto* left = newAxis<QValueAxis>(heading(leftSide.name, leftSide.figure, unit));
    auto* right = newAxis<QValueAxis>(heading(rightSide.name, rightSide.figure, unit));
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(left, Qt::AlignLeft);
    chart->addAxis(right, Qt::AlignRight);
    Span xSpan, leftSpan, rightSpan;
    xSpan.add(0);
    const auto addSide = [&](const ProfileSide& side, const QColor& colour, QValueAxis* axis,
                             Span& span) {
        QLineSeries* curve = line(QString::fromLatin1(side.name), colour);
        for (const FlowProfilePoint& point : flow.profile) {
            const double at = length(point.lengthFt, unit);
            const double value = figureValue(side.figure, side.value(point), unit);
            curve->append(at, value);
            xSpan.add(at);
            span.add(value);
        }
        attach(*chart, curve, x, axis);
        readOut(curve, Figure::Length, side.figure);
        axis->setLinePenColor(colour);
        return curve;
    };
    QLineSeries* leftCurve = addSide(leftSide, kLengthColour, left, leftSpan);
    QLineSeries* rightCurve = addSide(rightSide, kSecondColour, right, rightSpan);
    // The choke on every curve, where each ends.
    if (flow.choked() && !flow.profile.empty()) {
        for (const auto& [curve, axis, figure] :
             {std::tuple{leftCurve, left, leftSide.figure},
              std::tuple{rightCurve, right, rightSide.figure}}) {
            QScatterSeries* choke = marker(QStringLiteral("Choke"), kChokeSeries, kChokeColour, 12);
            choke->append(curve->points().constLast());
            attach(*chart, choke, x, axis);
            readOut(choke, Figure::Length, figure);
            if (curve == rightCurve) unlist(choke);  // one entry names both marks
        }
    }
    const bool sized = std::isfinite(sizedLengthFt) && sizedLengthFt > 0;
    if (sized) xSpan.add(length(sizedLengthFt, unit));
    padAxis(x, xSpan);
    x->setMin(0);
    padAxis(left, leftSpan);
    padAxis(right, rightSpan);
    if (sized) {
        const double at = length(sizedLengthFt, unit);
        QLineSeries* end =
            line(QStringLiteral("Sized tube ends (%1)")
                     .arg(toQString(figureText(Figure::Length, sizedLengthFt, unit))),
                 kSizedColour, Qt::DashLine, 1.5);
        end->setObjectName(QString::fromLatin1(kSizedEndSeries));
        end->append(at, left->min());
        end->append(at, left->max());
        attach(*chart, end, x, left);
    }
    return chart;
}

}  // namespace

QChart* makeBoreChart(const TubeAnalysis& analysis) {
    const UnitSystem unit = analysis.calculated.unit;
    QChart* chart = newChart(QStringLiteral("Tube length of each standard bore"), unit);
    auto* x = newAxis<QValueAxis>(QStringLiteral("Bore (in)"));
    auto* y = newAxis<QLogValueAxis>(heading("Length", Figure::Length, unit));
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);

    QLineSeries* lengths = line(QStringLiteral("Tube length"), kLengthColour);
    QScatterSeries* points = marker(QStringLiteral("Standard bore"), "Bores", kLengthColour, 7);
    Span span;
    for (const BoreEvaluation& bore : analysis.bores) {
        if (!(bore.lengthFt > 0) || !std::isfinite(bore.lengthFt)) continue;  // no real tube
        const double at = length(bore.lengthFt, unit);
        const double inches = bore.bore.diameterFt * kInchesPerFoot;
        lengths->append(inches, at);
        points->append(inches, at);
        span.add(at);
    }
    attach(*chart, lengths, x, y);
    attach(*chart, points, x, y);
    unlist(points);  // the line names them

    const double shortest = length(analysis.shortestLengthFt, unit);
    if (shortest > 0 && std::isfinite(shortest)) {
        QLineSeries* limit =
            line(QStringLiteral("Shortest tube the limit allows: %1")
                     .arg(toQString(figureText(Figure::Length, analysis.shortestLengthFt, unit))),
                 kChokeColour, Qt::DashLine, 1.5);
        limit->setObjectName(QString::fromLatin1(kLimitSeries));
        limit->append(0.0, shortest);
        limit->append(kBoreAxisEndIn, shortest);
        attach(*chart, limit, x, y);
        span.add(shortest);
    }
    if (analysis.chosenIndex) {
        const BoreEvaluation& chosen = analysis.bore(*analysis.chosenIndex);
        QScatterSeries* mark =
            marker(QStringLiteral("Line size %1 in").arg(toQString(chosen.bore.label)),
                   kChosenBoreSeries, kChosenColour, 14);
        mark->append(chosen.bore.diameterFt * kInchesPerFoot, length(chosen.lengthFt, unit));
        attach(*chart, mark, x, y);
        readOut(mark, kBoreInches, Figure::Length);
    }
    x->setRange(0, kBoreAxisEndIn);
    x->setTickCount(8);
    x->setLabelFormat(QStringLiteral("%.2f"));
    padLogAxis(y, span);
    readOut(points, kBoreInches, Figure::Length);
    return chart;
}

QChart* makePressureChart(const HomogeneousFlow& flow, double sizedLengthFt, UnitSystem unit) {
    return profileChart(
        flow, sizedLengthFt, unit, QStringLiteral("Pressure and temperature"),
        {"Pressure", Figure::Pressure, [](const FlowProfilePoint& p) { return p.pressurePsia; }},
        {"Temperature", Figure::Temperature,
         [](const FlowProfilePoint& p) { return p.temperatureF; }});
}

QChart* makeQualityChart(const HomogeneousFlow& flow, double sizedLengthFt, UnitSystem unit) {
    return profileChart(
        flow, sizedLengthFt, unit, QStringLiteral("Quality and velocity"),
        {"Quality", Figure::Quality, [](const FlowProfilePoint& p) { return p.quality; }},
        {"Velocity", Figure::Velocity, [](const FlowProfilePoint& p) { return p.velocityFtPerS; }});
}

QChart* makeOpinionChart(const TubeAnalysis& analysis, const OpinionCurves& curves) {
    const UnitSystem unit = analysis.calculated.unit;
    QChart* chart = newChart(QStringLiteral("Flow of the sized bore by length"), unit);
    auto* x = newAxis<QLogValueAxis>(heading("Tube length", Figure::Length, unit));
    auto* y = newAxis<QValueAxis>(heading("Flow per circuit", Figure::MassFlow, unit));
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    Span xSpan, ySpan;
    const auto curve = [&](const QString& name, const QColor& colour,
                           const std::vector<std::pair<double, double>>& points) {
        if (points.empty()) return;
        QLineSeries* series = line(name, colour);
        for (const auto& [feet, flow] : points) {
            const double at = length(feet, unit);
            const double value = figureValue(Figure::MassFlow, flow, unit);
            series->append(at, value);
            xSpan.add(at);
            ySpan.add(value);
        }
        attach(*chart, series, x, y);
        readOut(series, Figure::Length, Figure::MassFlow);
    };
    curve(QStringLiteral("Sizing model"), kLengthColour, curves.sizing);
    curve(QStringLiteral("Homogeneous model"), kSecondColour, curves.homogeneous);
    curve(QStringLiteral("ASHRAE chart (R22)"), kThirdColour, curves.chart);
    padLogAxis(x, xSpan);
    padAxis(y, ySpan);
    y->setMin(0);
    const double flow = figureValue(Figure::MassFlow, analysis.massFlowLbPerH, unit);
    QLineSeries* design =
        line(QStringLiteral("Design flow: %1")
                 .arg(toQString(figureText(Figure::MassFlow, analysis.massFlowLbPerH, unit))),
             kChokeColour, Qt::DashLine, 1.5);
    design->append(x->min(), flow);
    design->append(x->max(), flow);
    attach(*chart, design, x, y);
    if (analysis.chosenIndex) {
        const double sizedFt = analysis.bore(*analysis.chosenIndex).lengthFt;
        QLineSeries* sized = line(QStringLiteral("Sized length: %1")
                                      .arg(toQString(figureText(Figure::Length, sizedFt, unit))),
                                  kSizedColour, Qt::DashLine, 1.5);
        sized->setObjectName(QString::fromLatin1(kSizedEndSeries));
        sized->append(length(sizedFt, unit), y->min());
        sized->append(length(sizedFt, unit), y->max());
        attach(*chart, sized, x, y);
    }
    return chart;
}

QChart* makeCatalogueChart(const CatalogueTubes& tubes, UnitSystem unit) {
    const bool metric = unit == UnitSystem::Metric;
    QChart* chart = newChart(QStringLiteral("Length of each catalogue bore"), unit);
    auto* x =
        newAxis<QLogValueAxis>(metric ? QStringLiteral("Bore (mm)") : QStringLiteral("Bore (in)"));
    auto* y = newAxis<QLogValueAxis>(heading("Length", Figure::Length, unit));
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    const auto bore = [metric](const CatalogueTube& t) { return metric ? t.boreMm : t.boreIn; };
    auto* shortest = new QLineSeries;
    auto* longest = new QLineSeries;
    QLineSeries* nominal = line(QStringLiteral("Length for the design flow"), kLengthColour);
    QScatterSeries* points = marker(QStringLiteral("Catalogue bore"), "Tubes", kLengthColour, 6);
    Span xSpan, ySpan;
    for (const CatalogueTube& tube : tubes.tubes) {
        xSpan.add(bore(tube));
        if (tube.lengthShortFt && tube.lengthLongFt) {
            shortest->append(bore(tube), length(*tube.lengthShortFt, unit));
            longest->append(bore(tube), length(*tube.lengthLongFt, unit));
            ySpan.add(length(*tube.lengthShortFt, unit));
            ySpan.add(length(*tube.lengthLongFt, unit));
        }
        if (tube.lengthFt) {
            nominal->append(bore(tube), length(*tube.lengthFt, unit));
            points->append(bore(tube), length(*tube.lengthFt, unit));
            ySpan.add(length(*tube.lengthFt, unit));
        }
    }
    const UsualLengths usual = usualLengths(unit);
    ySpan.add(length(usual.shortestFt, unit));
    ySpan.add(length(usual.longestFt, unit));
    // Ten labels a decade, as the bores span less than one: 0.025, 0.032, 0.040, … in.
    const double tenth = std::pow(10.0, 0.1);
    x->setBase(tenth);
    x->setRange(std::pow(tenth, std::floor(std::log(xSpan.low / 1.05) / std::log(tenth))),
                std::pow(tenth, std::ceil(std::log(xSpan.high * 1.05) / std::log(tenth))));
    x->setLabelFormat(metric ? QStringLiteral("%.2f") : QStringLiteral("%.3f"));
    x->setMinorTickCount(0);
    padLogAxis(y, ySpan);

    if (shortest->count() > 0) {
        auto* band = new QAreaSeries(longest, shortest);
        // The area series draws its two lines but does not own them.
        longest->setParent(band);
        shortest->setParent(band);
        band->setName(QStringLiteral("Band of the bore tolerance"));
        QColor shade = kLengthColour;
        shade.setAlpha(60);
        band->setBrush(shade);
        band->setPen(QPen(shade, 1));
        attach(*chart, band, x, y);
    } else {
        delete shortest;
        delete longest;
    }
    attach(*chart, nominal, x, y);
    attach(*chart, points, x, y);
    unlist(points);
    readOut(points, metric ? kBoreMillimetres : kBoreInches, Figure::Length);
    for (const double feet : {usual.shortestFt, usual.longestFt}) {
        QLineSeries* limit =
            line(QStringLiteral("Usual lengths: %1 to %2")
                     .arg(toQString(figureText(Figure::Length, usual.shortestFt, unit)),
                          toQString(figureText(Figure::Length, usual.longestFt, unit))),
                 kSizedColour, Qt::DashLine, 1.2);
        limit->append(x->min(), length(feet, unit));
        limit->append(x->max(), length(feet, unit));
        attach(*chart, limit, x, y);
        if (feet == usual.longestFt) unlist(limit);
    }
    if (tubes.suggestedIndex) {
        const CatalogueTube& suggested = tubes.tubes[*tubes.suggestedIndex];
        QScatterSeries* mark =
            marker(QStringLiteral("Suggested: %1 %2")
                       .arg(metric ? toQString(formatFixed(suggested.boreMm, 1))
                                   : toQString(formatFixed(suggested.boreIn, 3)),
                            metric ? QStringLiteral("mm") : QStringLiteral("in")),
                   kSuggestedSeries, kChosenColour, 14);
        mark->append(bore(suggested), length(*suggested.lengthFt, unit));
        attach(*chart, mark, x, y);
        readOut(mark, metric ? kBoreMillimetres : kBoreInches, Figure::Length);
    }
    return chart;
}

QChart* makeEmptyChart(const QString& why) { return newChart(why); }

QString legendText(const QChart& chart) {
    QStringList entries;
    for (const QAbstractSeries* series : chart.series()) {
        if (series->property(kUnlisted).toBool() || series->name().isEmpty()) continue;
        const auto* points = qobject_cast<const QXYSeries*>(series);
        if (points && points->count() == 0) continue;  // nothing drawn, nothing named
        QColor colour;
        QString mark = QStringLiteral("━━");
        if (const auto* scatter = qobject_cast<const QScatterSeries*>(series)) {
            colour = scatter->color();
            mark = QStringLiteral("●");
        } else if (const auto* area = qobject_cast<const QAreaSeries*>(series)) {
            colour = area->brush().color();
            colour.setAlpha(255);
            colour = colour.lighter(150);
            mark = QStringLiteral("■");
        } else if (const auto* xy = qobject_cast<const QXYSeries*>(series)) {
            colour = xy->pen().color();
            if (xy->pen().style() == Qt::DashLine) mark = QStringLiteral("╍╍");
        }
        entries << QStringLiteral(
                       "<span style=\"white-space:nowrap\"><span style=\"color:%1\">"
                       "%2</span>&nbsp;%3</span>")
                       .arg(colour.name(), mark, series->name().toHtmlEscaped());
    }
    return entries.join(QStringLiteral(" &nbsp; "));
}

QString readOutAt(QChart& chart, const QPointF& position) {
    constexpr double kReach = 8.0;  // pixels
    const auto unit = static_cast<UnitSystem>(chart.property(kUnit).toInt());
    double nearest = kReach;
    QString text;
    for (QAbstractSeries* series : chart.series()) {
        auto* xy = qobject_cast<QXYSeries*>(series);
        if (!xy || !xy->property(kXFigure).isValid()) continue;
        for (const QPointF& point : xy->points()) {
            const double distance = QLineF(chart.mapToPosition(point, xy), position).length();
            if (distance > nearest) continue;  // a tie goes to the mark drawn on top
            nearest = distance;
            text =
                QStringLiteral("%1: %2, %3")
                    .arg(xy->name(), readOutText(xy->property(kXFigure).toInt(), point.x(), unit),
                         readOutText(xy->property(kYFigure).toInt(), point.y(), unit));
        }
    }
    return text;
}

}  // namespace capillary
