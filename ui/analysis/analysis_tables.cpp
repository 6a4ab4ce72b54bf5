#include "ui/analysis/analysis_tables.h"

#include <QColor>
#include <QFont>
#include <QHeaderView>
#include <QScrollBar>
#include <QStringList>
#include <QTableWidget>

#include <functional>
#include <string>

#include "engine/analysis/figure_texts.h"
#include "io/csv_text.h"
#include "ui/common/qt_text.h"

namespace capillary {
namespace {

const QColor kChosenShade{220, 238, 214};
const QColor kChokeShade{250, 218, 214};
const QColor kSizedShade{228, 228, 228};

QString heading(const TableColumn& column) {
    const QString name = toQString(column.name);
    return column.unit.empty() ? name
                               : QStringLiteral("%1\n(%2)").arg(name, toQString(column.unit));
}

QTableWidgetItem* newItem(const std::string& text, bool first) {
    auto* item = new QTableWidgetItem(toQString(text));
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    // Figures to the right, words (and bore labels) to the left.
    bool figure = false;
    item->text().toDouble(&figure);
    figure = figure || text == kNoFigure;
    item->setTextAlignment(figure && !first ? Qt::AlignRight | Qt::AlignVCenter
                                            : Qt::AlignLeft | Qt::AlignVCenter);
    return item;
}

void markRow(QTableWidgetItem& item, RowMark mark) {
    item.setData(kChosenRole, mark == RowMark::Chosen);
    if (mark == RowMark::None) return;
    item.setData(kChokeRole, mark == RowMark::Choke);
    QFont bold = item.font();
    bold.setBold(true);
    item.setFont(bold);
    item.setBackground(mark == RowMark::Chosen  ? kChosenShade
                       : mark == RowMark::Choke ? kChokeShade
                                                : kSizedShade);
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

void fillTable(QTableWidget& table, const TableView& view) {
    table.clear();
    table.setColumnCount(static_cast<int>(view.columns.size()));
    table.setRowCount(static_cast<int>(view.rows.size()));
    table.verticalHeader()->setVisible(false);
    for (int c = 0; c < table.columnCount(); ++c) {
        const TableColumn& column = view.columns[static_cast<std::size_t>(c)];
        auto* item = new QTableWidgetItem(heading(column));
        item->setToolTip(toQString(column.tip));
        table.setHorizontalHeaderItem(c, item);
    }
    for (int r = 0; r < table.rowCount(); ++r) {
        const TableRow& row = view.rows[static_cast<std::size_t>(r)];
        for (int c = 0; c < static_cast<int>(row.cells.size()) && c < table.columnCount(); ++c) {
            QTableWidgetItem* item = newItem(row.cells[static_cast<std::size_t>(c)], c == 0);
            markRow(*item, row.mark);
            if (c == 0 && !row.tip.empty()) item->setToolTip(toQString(row.tip));
            table.setItem(r, c, item);
        }
    }
    table.resizeColumnsToContents();
    table.resizeRowsToContents();
}

void keepColumnsWhole(QTableWidget& table) {
    // A stretched last column would keep the width it once had and push the others out.
    table.horizontalHeader()->setStretchLastSection(false);
    table.resizeColumnsToContents();
    int width = 2 * table.frameWidth() + table.verticalScrollBar()->sizeHint().width();
    for (int column = 0; column < table.columnCount(); ++column) {
        width += table.columnWidth(column);
    }
    table.setMinimumWidth(width);
}

int heightForRows(const QTableWidget& table, int rows) {
    const int row = table.verticalHeader()->defaultSectionSize();
    return table.horizontalHeader()->sizeHint().height() + rows * row + 2 * table.frameWidth() +
           table.horizontalScrollBar()->sizeHint().height();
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
