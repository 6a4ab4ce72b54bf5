#include "ui/analysis/analysis_charts.h"

#include <QAreaSeries>
#include <QFont>
#include <QLegend>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QPen>
#include <QScatterSeries>
#include <QStringList>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <limits>

#include "ui/common/qt_text.h"

namespace capillary {
namespace {

QColor colourOf(SeriesColour colour) {
    switch (colour) {
        case SeriesColour::Length:
            return {31, 90, 150};
        case SeriesColour::Second:
            return {184, 105, 46};
        case SeriesColour::Third:
            return {110, 60, 150};
        case SeriesColour::Chosen:
            return {40, 140, 60};
        case SeriesColour::Choke:
            return {200, 30, 30};
        case SeriesColour::Sized:
            break;
    }
    return {90, 90, 90};
}

// A band's shade: the colour, mostly transparent.
QColor shadeOf(SeriesColour colour) {
    QColor shade = colourOf(colour);
    shade.setAlpha(60);
    return shade;
}

QFont chartFont(double points, bool bold = false) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// The span of the figures an axis shows.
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

// Five labels a decade, for figures that span less than one: few enough to stay whole on a
// narrow chart. The ends fall on tenths of a decade, close around the figures.
void padFifthsAxis(QLogValueAxis* axis, Span span) {
    if (span.empty() || !(span.low > 0)) span = {1, 10};
    const double tenth = std::pow(10.0, 0.1);
    axis->setBase(tenth * tenth);
    axis->setRange(std::pow(tenth, std::floor(std::log(span.low / 1.05) / std::log(tenth))),
                   std::pow(tenth, std::ceil(std::log(span.high * 1.05) / std::log(tenth))));
    axis->setMinorTickCount(0);
}

// The figures each axis spans: its series' points, its rules and what the view adds.
Span spanOf(const ChartView& view, const ChartAxis& axis, bool horizontal, bool right) {
    Span span;
    for (const double value : axis.spans) span.add(value);
    for (const ChartSeries& s : view.series) {
        if (s.rule != Rule::None) {
            if ((s.rule == Rule::Vertical) == horizontal && (horizontal || s.rightAxis == right)) {
                span.add(s.at);
            }
            continue;
        }
        if (!horizontal && s.rightAxis != right) continue;
        for (const auto* points : {&s.points, &s.lower}) {
            for (const ChartPoint& p : *points) span.add(horizontal ? p.x : p.y);
        }
    }
    return span;
}

QAbstractAxis* newAxis(const ChartView& view, const ChartAxis& axis, bool horizontal, bool right) {
    const Span span = spanOf(view, axis, horizontal, right);
    QAbstractAxis* made = nullptr;
    if (axis.scale == AxisScale::Linear) {
        auto* values = new QValueAxis;
        if (axis.range) {
            values->setRange(axis.range->first, axis.range->second);
        } else {
            padAxis(values, span);
        }
        if (axis.fromZero) values->setMin(0);
        if (axis.ticks > 0) values->setTickCount(axis.ticks);
        if (axis.labelDecimals >= 0) {
            values->setLabelFormat(QStringLiteral("%.%1f").arg(axis.labelDecimals));
        }
        made = values;
    } else {
        auto* logarithmic = new QLogValueAxis;
        if (axis.scale == AxisScale::Logarithmic) {
            padLogAxis(logarithmic, span);
        } else {
            padFifthsAxis(logarithmic, span);
        }
        if (axis.labelDecimals >= 0) {
            logarithmic->setLabelFormat(QStringLiteral("%.%1f").arg(axis.labelDecimals));
        }
        made = logarithmic;
    }
    made->setTitleText(toQString(axis.title));
    made->setTitleFont(chartFont(9));
    made->setLabelsFont(chartFont(8.5));
    return made;
}

// The ends of an axis, whatever its kind.
std::pair<double, double> rangeOf(const QAbstractAxis* axis) {
    if (const auto* values = qobject_cast<const QValueAxis*>(axis)) {
        return {values->min(), values->max()};
    }
    const auto* logarithmic = static_cast<const QLogValueAxis*>(axis);
    return {logarithmic->min(), logarithmic->max()};
}

QXYSeries* newSeries(const ChartSeries& s) {
    if (s.style == SeriesStyle::Marker) {
        auto* marker = new QScatterSeries;
        const QColor colour = colourOf(s.colour);
        marker->setColor(colour);
        marker->setBorderColor(colour.darker(140));
        marker->setMarkerSize(s.size);
        return marker;
    }
    auto* line = new QLineSeries;
    line->setPen(QPen(colourOf(s.colour), s.size,
                      s.style == SeriesStyle::DashedLine ? Qt::DashLine : Qt::SolidLine));
    return line;
}

}  // namespace

AnalysisChart::AnalysisChart(ChartView view) : view_(std::move(view)) {
    setTitle(toQString(view_.title));
    setTitleFont(chartFont(10, true));
    legend()->hide();  // legendText names the series beneath the chart, wrapped
    setMargins(QMargins(6, 6, 6, 6));
    setBackgroundRoundness(0);
    if (!view_.drawn()) return;

    QAbstractAxis* x = newAxis(view_, view_.x, true, false);
    QAbstractAxis* y = newAxis(view_, view_.y, false, false);
    QAbstractAxis* y2 = view_.y2 ? newAxis(view_, *view_.y2, false, true) : nullptr;
    addAxis(x, Qt::AlignBottom);
    addAxis(y, Qt::AlignLeft);
    if (y2) {
        addAxis(y2, Qt::AlignRight);
        y->setLinePenColor(colourOf(SeriesColour::Length));
        y2->setLinePenColor(colourOf(SeriesColour::Second));
    }
    for (const ChartSeries& s : view_.series) {
        QAbstractAxis* against = s.rightAxis && y2 ? y2 : y;
        QAbstractSeries* added = nullptr;
        if (s.style == SeriesStyle::Band) {
            auto* upper = new QLineSeries;
            auto* lower = new QLineSeries;
            for (const ChartPoint& p : s.points) upper->append(p.x, p.y);
            for (const ChartPoint& p : s.lower) lower->append(p.x, p.y);
            auto* band = new QAreaSeries(upper, lower);
            // The area series draws its two lines but does not own them.
            upper->setParent(band);
            lower->setParent(band);
            band->setBrush(shadeOf(s.colour));
            band->setPen(QPen(shadeOf(s.colour), s.size));
            added = band;
        } else {
            QXYSeries* series = newSeries(s);
            if (s.rule == Rule::Horizontal) {
                const auto [low, high] = rangeOf(x);
                series->append(low, s.at);
                series->append(high, s.at);
            } else if (s.rule == Rule::Vertical) {
                const auto [low, high] = rangeOf(against);
                series->append(s.at, low);
                series->append(s.at, high);
            } else {
                for (const ChartPoint& p : s.points) series->append(p.x, p.y);
            }
            const bool readable =
                std::any_of(s.points.begin(), s.points.end(),
                            [](const ChartPoint& p) { return !p.readOut.empty(); });
            if (readable) drawn_.push_back({series, &s});
            added = series;
        }
        added->setName(toQString(s.name));
        added->setObjectName(toQString(s.mark));
        addSeries(added);
        added->attachAxis(x);
        added->attachAxis(against);
    }
}

QString AnalysisChart::readOutAt(const QPointF& position) {
    constexpr double kReach = 8.0;  // pixels
    double nearest = kReach;
    QString text;
    for (const Drawn& d : drawn_) {
        for (const ChartPoint& p : d.data->points) {
            if (p.readOut.empty()) continue;
            const double distance =
                QLineF(mapToPosition(QPointF(p.x, p.y), d.series), position).length();
            if (distance > nearest) continue;  // a tie goes to the mark drawn on top
            nearest = distance;
            text = QStringLiteral("%1: %2").arg(toQString(d.data->name), toQString(p.readOut));
        }
    }
    return text;
}

QString readOutAt(QChart& chart, const QPointF& position) {
    auto* analysis = dynamic_cast<AnalysisChart*>(&chart);
    return analysis ? analysis->readOutAt(position) : QString();
}

QString legendText(const ChartView& view) {
    QStringList entries;
    for (const ChartSeries& s : view.series) {
        if (!s.listed || s.name.empty()) continue;
        if (s.rule == Rule::None && s.points.empty()) continue;  // nothing drawn, nothing named
        QColor colour = colourOf(s.colour);
        QString mark = QStringLiteral("━━");
        if (s.style == SeriesStyle::Marker) {
            mark = QStringLiteral("●");
        } else if (s.style == SeriesStyle::Band) {
            colour = colour.lighter(150);
            mark = QStringLiteral("■");
        } else if (s.style == SeriesStyle::DashedLine) {
            mark = QStringLiteral("╍╍");
        }
        entries << QStringLiteral(
                       "<span style=\"white-space:nowrap\"><span style=\"color:%1\">"
                       "%2</span>&nbsp;%3</span>")
                       .arg(colour.name(), mark, toQString(s.name).toHtmlEscaped());
    }
    return entries.join(QStringLiteral(" &nbsp; "));
}

}  // namespace capillary
