#pragma once

#include <QString>

#include <optional>

#include "engine/analysis/analysis_rows.h"
#include "engine/analysis/catalogue_tubes.h"
#include "engine/analysis/tube_analysis.h"
#include "engine/flow/homogeneous_flow.h"

class QTableWidget;

namespace capillary {

// The data role that marks the row of the bore the sizing chose (or the suggested tube).
inline constexpr int kChosenRole = 0x0100 + 1;  // Qt::UserRole + 1
// The data role that marks the step where the flow chokes.
inline constexpr int kChokeRole = 0x0100 + 2;

// The fourteen bores as the sizing tried them, the chosen one in bold and shaded.
void fillBoreTable(QTableWidget& table, const TubeAnalysis& analysis);

// The homogeneous march along a bore, one row per point from the inlet, with what happens at
// each (the choke row marked, as the sized tube's end); empty when the model does not apply.
void fillStepTable(QTableWidget& table, const Result<HomogeneousFlow>& flow, double sizedLengthFt,
                   UnitSystem unit);

// The chosen tube by each method side by side, a quantity a row with its unit in a column.
void fillOpinionTable(QTableWidget& table, const OpinionTexts& opinion);

// Every catalogue bore at the design's flow, the suggested one in bold and shaded.
void fillCatalogueTable(QTableWidget& table, const CatalogueTubes& tubes, UnitSystem unit);

// The design's refrigerant saturated from its evaporating to its condensing temperature, the
// design's two temperatures in bold and shaded; a blend's bubble and dew pressures each in a
// column, a pure refrigerant's one pressure in one.
void fillRefrigerantTable(QTableWidget& table, const RefrigerantTableTexts& texts, UnitSystem unit);

// A table with its column headings as text, under the design's line: tab-separated for the
// clipboard, or CSV; the headings carry the units, the cells plain numbers.
QString tableAsTabSeparated(const QTableWidget& table, const QString& design);
QString tableAsCsv(const QTableWidget& table, const QString& design);

}  // namespace capillary
