#include "ui/analysis/analysis_tables.h"

#include <QColor>
#include <QFont>
#include <QHeaderView>
#include <QStringList>
#include <QTableWidget>

#include <functional>
#include <string>
#include <vector>

#include "engine/analysis/figure_texts.h"
#include "io/csv_text.h"
#include "ui/common/qt_text.h"

namespace capillary {
namespace {

const QColor kChosenShade{220, 238, 214};
const QColor kChokeShade{250, 218, 214};
const QColor kSizedShade{228, 228, 228};

// A heading on two lines, the unit beneath the name, so that narrow columns keep it whole; the
// texts copied or saved put it on one line.
QString withUnit(const QString& name, Figure figure, UnitSystem unit) {
    const std::string_view label = figureFormat(figure, unit).unit;
    return label.empty() ? name : QStringLiteral("%1\n(%2)").arg(name, toQString(label));
}

void setTips(QTableWidget& table, const QStringList& tips) {
    for (int column = 0; column < tips.size() && column < table.columnCount(); ++column) {
        if (QTableWidgetItem* heading = table.horizontalHeaderItem(column)) {
            heading->setToolTip(tips[column]);
        }
    }
}

void setRow(QTableWidget& table, int row, const QStringList& texts, bool chosen = false) {
    for (int column = 0; column < texts.size(); ++column) {
        auto* item = new QTableWidgetItem(texts[column]);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        // Figures to the right, words (and bore labels) to the left.
        bool figure = false;
        texts[column].toDouble(&figure);
        figure = figure || texts[column] == QStringLiteral("—");
        item->setTextAlignment(figure && column > 0 ? Qt::AlignRight | Qt::AlignVCenter
                                                    : Qt::AlignLeft | Qt::AlignVCenter);
        item->setData(kChosenRole, chosen);
        if (chosen) {
            QFont bold = item->font();
            bold.setBold(true);
            item->setFont(bold);
            item->setBackground(kChosenShade);
        }
        table.setItem(row, column, item);
    }
}

void prepare(QTableWidget& table, const QStringList& headings, int rows) {
    table.clear();
    table.setColumnCount(static_cast<int>(headings.size()));
    table.setRowCount(rows);
    table.setHorizontalHeaderLabels(headings);
    table.verticalHeader()->setVisible(false);
}

QString cellText(const QTableWidget& table, int row, int column) {
    const QTableWidgetItem* item = table.item(row, column);
    return item ? item->text() : QString();
}

QString headingText(const QTableWidget& table, int column) {
    const QTableWidgetItem* item = table.horizontalHeaderItem(column);
    return item ? item->text().replace(QLatin1Char('\n'), QLatin1Char(' ')) : QString();
}

// The headings, then every row, each line's cells joined by `joinCells`.
QString joinedTable(const QTableWidget& table,
                    const std::function<QString(const QStringList&)>& joinCells) {
    QString text;
    QStringList cells;
    for (int column = 0; column < table.columnCount(); ++column) {
        cells << headingText(table, column);
    }
    text += joinCells(cells) + QLatin1Char('\n');
    for (int row = 0; row < table.rowCount(); ++row) {
        cells.clear();
        for (int column = 0; column < table.columnCount(); ++column) {
            cells << cellText(table, row, column);
        }
        text += joinCells(cells) + QLatin1Char('\n');
    }
    return text;
}

}  // namespace

void fillBoreTable(QTableWidget& table, const TubeAnalysis& analysis) {
    const UnitSystem unit = analysis.calculated.unit;
    prepare(table,
            {QStringLiteral("Bore\n(in)"),
             withUnit(QStringLiteral("Bore"), Figure::BoreMillimetres, unit),
             withUnit(QStringLiteral("Velocity"), Figure::Velocity, unit),
             withUnit(QStringLiteral("Length"), Figure::Length, unit),
             withUnit(QStringLiteral("Total drop"), Figure::PressureDrop, unit),
             withUnit(QStringLiteral("Drop per length"), Figure::Gradient, unit),
             QStringLiteral("Meets the\nlimit")},
            kBoreCount);
    setTips(table,
            {QString(), QString(), QStringLiteral("Mean velocity in the tube, by the sizing model"),
             QStringLiteral("Length the sizing model gives the bore for the design's flow"),
             QStringLiteral("Pressure drop from the condensing to the evaporating pressure"),
             QStringLiteral("Total drop over the length: the pressure gradient"),
             QStringLiteral("Meets the limit: the pressure gradient is below the design's "
                            "maximum drop per length; the narrowest such bore is the line size")});
    const std::vector<BoreRowTexts> rows = boreRowTexts(analysis);
    for (int row = 0; row < kBoreCount; ++row) {
        const BoreRowTexts& r = rows[static_cast<std::size_t>(row)];
        const QString meets = r.chosen       ? QStringLiteral("yes, line size")
                              : r.meetsLimit ? QStringLiteral("yes")
                                             : QStringLiteral("no");
        setRow(table, row,
               {toQString(r.boreInches), toQString(r.boreMillimetres), toQString(r.velocity),
                toQString(r.length), toQString(r.totalPressureDrop), toQString(r.gradient), meets},
               r.chosen);
    }
}

void fillStepTable(QTableWidget& table, const Result<HomogeneousFlow>& flow, double sizedLengthFt,
                   UnitSystem unit) {
    prepare(
        table,
        {withUnit(QStringLiteral("Temperature"), Figure::Temperature, unit),
         withUnit(QStringLiteral("Pressure"), Figure::Pressure, unit), QStringLiteral("Quality"),
         withUnit(QStringLiteral("Velocity"), Figure::Velocity, unit),
         QStringLiteral("Reynolds\nnumber"),
         withUnit(QStringLiteral("From the inlet"), Figure::Length, unit), QStringLiteral("Point")},
        flow ? static_cast<int>(flow->profile.size()) : 0);
    setTips(table,
            {QString(), QStringLiteral("Absolute pressure"),
             QStringLiteral("Quality: the mass fraction of vapour in the flow"),
             QStringLiteral("Velocity of the homogeneous mixture"),
             QStringLiteral("Reynolds number of the mixture"),
             QStringLiteral("Length from the tube inlet to the point"),
             QStringLiteral("Choke: the flow reaches the speed of sound of the mixture, so no "
                            "longer tube carries it further down in pressure")});
    if (!flow) return;
    const std::vector<ProfileRowTexts> rows = profileRowTexts(*flow, sizedLengthFt, unit);
    for (int row = 0; row < table.rowCount(); ++row) {
        const ProfileRowTexts& r = rows[static_cast<std::size_t>(row)];
        QStringList cells;
        for (const std::string& text : r.figures) cells << toQString(text);
        cells << toQString(r.note);
        setRow(table, row, cells);
        if (r.choke || r.sizedEnd) {
            for (int column = 0; column < table.columnCount(); ++column) {
                QTableWidgetItem* item = table.item(row, column);
                item->setData(kChokeRole, r.choke);
                item->setBackground(r.choke ? kChokeShade : kSizedShade);
                QFont bold = item->font();
                bold.setBold(true);
                item->setFont(bold);
            }
        }
    }
}

void fillOpinionTable(QTableWidget& table, const OpinionTexts& opinion) {
    prepare(table,
            {QString(), QStringLiteral("Unit"), QStringLiteral("Sizing\nmodel"),
             QStringLiteral("Homogeneous\nmodel"), QStringLiteral("ASHRAE\nchart")},
            static_cast<int>(opinion.rows.size()));
    for (int row = 0; row < table.rowCount(); ++row) {
        QStringList cells;
        for (const std::string& text : opinion.rows[static_cast<std::size_t>(row)]) {
            cells << toQString(text);
        }
        setRow(table, row, cells);
    }
    setTips(table, {QString(), QString(),
                    QStringLiteral("The sizing model's tube: its length carries the design flow"),
                    QStringLiteral("The homogeneous flashing-flow model"),
                    QStringLiteral("The ASHRAE handbook's curve fits for R22; their flow is always "
                                   "choked")});
    const QStringList rowTips{
        QStringLiteral(
            "The length each method gives the sized bore for the design's flow per circuit"),
        QStringLiteral("That length as a share of the sized tube's"),
        QStringLiteral("Choke: the flow reaches the speed of sound of the mixture before the "
                       "evaporating temperature, so no longer tube carries it further down"),
        QStringLiteral(
            "The flow per circuit each method gives the sized tube, at its sized length"),
        QStringLiteral("The capacity all circuits carry at that flow")};
    for (int row = 0; row < table.rowCount() && row < rowTips.size(); ++row) {
        table.item(row, 0)->setToolTip(rowTips[row]);
    }
}

void fillCatalogueTable(QTableWidget& table, const CatalogueTubes& tubes, UnitSystem unit) {
    const bool metric = unit == UnitSystem::Metric;
    prepare(table,
            {metric ? QStringLiteral("Bore\n(mm)") : QStringLiteral("Bore\n(in)"),
             withUnit(QStringLiteral("Length"), Figure::Length, unit), QStringLiteral("Chokes"),
             withUnit(QStringLiteral("Band from"), Figure::Length, unit),
             withUnit(QStringLiteral("Band to"), Figure::Length, unit),
             withUnit(QStringLiteral("ASHRAE chart"), Figure::Length, unit),
             QStringLiteral("Usual\nlength")},
            static_cast<int>(tubes.tubes.size()));
    setTips(table,
            {QStringLiteral("The catalogue bore"),
             QStringLiteral("The homogeneous model's length that passes exactly the design flow"),
             QStringLiteral("Chokes: the flow reaches the speed of sound before the evaporating "
                            "temperature; the length is then the critical length"),
             QStringLiteral("Band: the length at the bore less the tolerance"),
             QStringLiteral("Band: the length at the bore plus the tolerance"),
             QStringLiteral("The ASHRAE chart's length for the design flow (R22 only)"),
             QStringLiteral("Whether the whole band lies within the usual lengths")});
    const std::vector<CatalogueRowTexts> rows = catalogueRowTexts(tubes, unit);
    for (int row = 0; row < table.rowCount(); ++row) {
        const CatalogueRowTexts& r = rows[static_cast<std::size_t>(row)];
        setRow(table, row,
               {toQString(r.bore), toQString(r.length), toQString(r.choked), toQString(r.shortest),
                toQString(r.longest), toQString(r.chartLength),
                r.usual.empty() ? QStringLiteral("yes") : toQString(r.usual)},
               r.suggested);
    }
}

void fillRefrigerantTable(QTableWidget& table, const RefrigerantTableTexts& texts,
                          UnitSystem unit) {
    const bool blend = texts.blend;
    QStringList headings{withUnit(QStringLiteral("Temperature"), Figure::Temperature, unit)};
    QStringList tips{QStringLiteral("Saturation temperature")};
    if (blend) {
        headings << withUnit(QStringLiteral("Bubble\npressure"), Figure::SaturationPressure, unit)
                 << withUnit(QStringLiteral("Dew\npressure"), Figure::SaturationPressure, unit);
        tips << QStringLiteral("Absolute pressure at which the liquid starts to boil")
             << QStringLiteral("Absolute pressure at which the last liquid boils away");
    } else {
        headings << withUnit(QStringLiteral("Pressure"), Figure::SaturationPressure, unit);
        tips << QStringLiteral("Absolute saturation pressure");
    }
    headings << withUnit(QStringLiteral("Liquid\ndensity"), Figure::Density, unit)
             << withUnit(QStringLiteral("Vapour\ndensity"), Figure::Density, unit)
             << withUnit(QStringLiteral("Liquid\nenthalpy"), Figure::Enthalpy, unit)
             << withUnit(QStringLiteral("Vapour\nenthalpy"), Figure::Enthalpy, unit)
             << withUnit(QStringLiteral("Latent\nheat"), Figure::Enthalpy, unit)
             << withUnit(QStringLiteral("Liquid\nviscosity"), Figure::Viscosity, unit)
             << withUnit(QStringLiteral("Vapour\nviscosity"), Figure::Viscosity, unit)
             << QStringLiteral("Design");
    tips << QStringLiteral("Density of the saturated liquid")
         << QStringLiteral("Density of the saturated vapour")
         << QStringLiteral("Enthalpy of the saturated liquid, on the IIR reference state")
         << QStringLiteral("Enthalpy of the saturated vapour, on the IIR reference state")
         << QStringLiteral("Latent heat: the vapour's enthalpy less the liquid's")
         << QStringLiteral("Dynamic viscosity of the saturated liquid")
         << QStringLiteral("Dynamic viscosity of the saturated vapour")
         << QStringLiteral("The design's evaporating and condensing temperatures");
    prepare(table, headings, static_cast<int>(texts.rows.size()));
    setTips(table, tips);
    for (int row = 0; row < table.rowCount(); ++row) {
        const RefrigerantRowTexts& r = texts.rows[static_cast<std::size_t>(row)];
        QStringList cells;
        for (std::size_t column = 0; column < r.figures.size(); ++column) {
            // A pure refrigerant's dew pressure is its one pressure, shown once.
            if (column == kDewPressureColumn && !blend) continue;
            cells << toQString(r.figures[column]);
        }
        cells << toQString(r.note);
        setRow(table, row, cells, !r.note.empty());
    }
}

QString tableAsTabSeparated(const QTableWidget& table, const QString& design) {
    return design + QLatin1Char('\n') + joinedTable(table, [](QStringList cells) {
               for (QString& cell : cells) cell.replace(QLatin1Char('\t'), QLatin1Char(' '));
               return cells.join(QLatin1Char('\t'));
           });
}

// Quoted as capillary-size quotes its batch output.
QString tableAsCsv(const QTableWidget& table, const QString& design) {
    std::string first;
    appendCsvField(first, design.toStdString(), true);
    return QString::fromStdString(first) + QLatin1Char('\n') +
           joinedTable(table, [](const QStringList& cells) {
               std::string line;
               for (qsizetype i = 0; i < cells.size(); ++i) {
                   appendCsvField(line, cells[i].toStdString(), i == 0);
               }
               return QString::fromStdString(line);
           });
}

}  // namespace capillary
