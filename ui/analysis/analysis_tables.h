#pragma once

#include <QString>

#include "engine/analysis/analysis_views.h"

class QTableWidget;

namespace capillary {

// The data role that marks the row of the bore the sizing chose (or the suggested tube, or a
// design temperature).
inline constexpr int kChosenRole = 0x0100 + 1;  // Qt::UserRole + 1
// The data role that marks the step where the flow chokes.
inline constexpr int kChokeRole = 0x0100 + 2;

// The table of a view: its headings with the unit on a line of its own beneath the name (so
// that narrow columns keep it whole) and their tips, its rows with figures to the right and
// words to the left, the marked rows in bold and shaded. Columns as wide as their contents.
void fillTable(QTableWidget& table, const TableView& view);

// A table at least as wide as its columns, so that a splitter never cuts one.
void keepColumnsWhole(QTableWidget& table);

// A table's height for `rows` rows of its own, from size hints, as the window may not have been
// shown yet.
int heightForRows(const QTableWidget& table, int rows);

// A table with its column headings as text, under the design's line: tab-separated for the
// clipboard, or CSV; the headings carry the units on one line, the cells plain numbers.
QString tableAsTabSeparated(const QTableWidget& table, const QString& design);
QString tableAsCsv(const QTableWidget& table, const QString& design);

}  // namespace capillary
