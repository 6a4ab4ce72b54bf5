#include "ui/analysis/ExchangerTab.h"
#include "ui_ExchangerTab.h"

#include <QSignalBlocker>
#include <QTableWidget>

#include <cmath>

#include "engine/analysis/catalogue_tubes.h"
#include "engine/analysis/exchanger_view.h"
#include "engine/core/figures.h"
#include "ui/analysis/analysis_tables.h"
#include "ui/common/qt_text.h"

namespace capillary {
namespace {

// The combo box's entries, in the order of the exchanger's kinds after None.
constexpr int kNone = 0;
constexpr ExchangerKind kKinds[] = {ExchangerKind::Lateral, ExchangerKind::Concentric};

std::string text(const QLineEdit* field) { return field->text().toStdString(); }

// The first letter of an engine clause in upper case, and a stop: a sentence on its own.
QString sentence(const std::string& clause) {
    QString s = toQString(clause);
    if (!s.isEmpty()) s[0] = s[0].toUpper();
    return s + QLatin1Char('.');
}

}  // namespace

ExchangerTab::ExchangerTab(QWidget* parent)
    : AnalysisTab(parent), ui_(std::make_unique<Ui::ExchangerTab>()) {
    ui_->setupUi(this);
    ui_->ExchangerChartPanel->setChartName(QStringLiteral("ExchangerChart"));
    ui_->ExchangerSideBySide->setStretchFactor(0, 0);
    ui_->ExchangerSideBySide->setStretchFactor(1, 1);
    keepSideBySide(ui_->ExchangerSideBySide);
    connect(ui_->ExchangerKind, &QComboBox::currentIndexChanged, this, [this] {
        enableInputs();
        showExchanger(false);
    });
    connect(ui_->SuctionLine, &QComboBox::currentIndexChanged, this,
            [this] { showExchanger(false); });
    for (QLineEdit* field :
         {ui_->InletLength, ui_->ExchangerLength, ui_->CapillaryOuter, ui_->Superheat}) {
        connect(field, &QLineEdit::editingFinished, this, [this] { showExchanger(false); });
    }
}

ExchangerTab::~ExchangerTab() = default;

void ExchangerTab::showAnalysis(const TubeAnalysis& analysis) {
    const bool unitChanged = !analysis_ || analysis_->calculated.unit != analysis.calculated.unit;
    analysis_ = analysis;
    // The engineer's exchanger stays from one design to the next in the same units.
    if (unitChanged) fillInputs(analysis.calculated.unit);
    showExchanger(true);
}

// The domestic exchanger, soldered along the suction line, in the design's units; the suction
// lines of its unit system.
void ExchangerTab::fillInputs(UnitSystem unit) {
    const SuctionExchanger start = domesticExchanger(unit);
    const ExchangerTexts texts = exchangerTexts(start, unit);
    const QSignalBlocker kind(ui_->ExchangerKind);
    const QSignalBlocker lines(ui_->SuctionLine);
    ui_->ExchangerKind->setCurrentIndex(1);  // Lateral
    ui_->SuctionLine->clear();
    const bool metric = unit == UnitSystem::Metric;
    for (const SuctionLineSize& size : suctionLineSizes()) {
        if (toQString(size.label).endsWith(QLatin1String(" mm")) != metric) continue;
        // The bore to its last drawn figure: 0.2485 in, 6.4 mm.
        const QString label =
            QStringLiteral("%1 (%2 %3 bore)")
                .arg(toQString(size.label),
                     QString::number(size.boreIn * (metric ? kMillimetresPerInch : 1.0), 'g', 4),
                     metric ? QStringLiteral("mm") : QStringLiteral("in"));
        ui_->SuctionLine->addItem(label, size.boreIn);
        if (std::abs(size.boreIn - start.suctionBoreFt * kInchesPerFoot) < 1e-9) {
            ui_->SuctionLine->setCurrentIndex(ui_->SuctionLine->count() - 1);
        }
    }
    ui_->InletLength->setText(toQString(texts.inletLength));
    ui_->ExchangerLength->setText(toQString(texts.length));
    ui_->CapillaryOuter->setText(toQString(texts.capillaryOuter));
    ui_->Superheat->setText(toQString(texts.superheat));
    const QString length = toQString(figureFormat(Figure::Length, unit).unit);
    ui_->InletUnit->setText(length);
    ui_->LengthUnit->setText(length);
    ui_->OuterUnit->setText(toQString(figureFormat(Figure::Bore, unit).unit));
    ui_->SuperheatUnit->setText(toQString(figureFormat(Figure::TemperatureDifference, unit).unit));
    ui_->CapillaryOuter->setPlaceholderText(metric ? QStringLiteral("bore + 1.27")
                                                   : QStringLiteral("bore + 0.05"));
    ui_->ExchangerProblem->clear();
    ui_->ExchangerProblem->hide();
    enableInputs();
}

void ExchangerTab::enableInputs() {
    const int kind = ui_->ExchangerKind->currentIndex();
    QWidget* const inputs[] = {ui_->InletLength, ui_->ExchangerLength, ui_->SuctionLine,
                               ui_->Superheat};
    for (QWidget* input : inputs) input->setEnabled(kind != kNone);
    ui_->CapillaryOuter->setEnabled(kind == 2);  // Concentric
}

void ExchangerTab::showExchanger(bool newDesign) {
    if (!analysis_) return;
    const UnitSystem unit = analysis_->calculated.unit;
    std::optional<SuctionExchanger> exchanger;
    QString problem;
    if (const int kind = ui_->ExchangerKind->currentIndex(); kind != kNone) {
        const double boreIn = ui_->SuctionLine->currentData().toDouble();
        const SuctionLineSize line{{}, 0.0, boreIn};
        const ExchangerEntry entry =
            exchangerFromTexts(kKinds[kind - 1], line,
                               {text(ui_->InletLength), text(ui_->ExchangerLength),
                                text(ui_->CapillaryOuter), text(ui_->Superheat)},
                               unit);
        if (entry.problem) {
            problem = sentence(entry.problem->reason);
        } else {
            exchanger = entry.exchanger;
        }
    }
    ui_->ExchangerProblem->setText(problem);
    ui_->ExchangerProblem->setHidden(problem.isEmpty());
    // The last good figures stay beneath the message; a new design has none yet, so its lengths
    // are adiabatic until the input is corrected.
    if (!problem.isEmpty() && !newDesign) return;
    const ExchangerView view = exchangerView(*analysis_, exchanger, defaultBoreToleranceIn(unit));
    ui_->ExchangerModel->setText(
        problem.isEmpty()
            ? toQString(view.model)
            : QStringLiteral("Adiabatic lengths until the exchanger's inputs are corrected."));
    fillTable(*ui_->ExchangerTable, view.table);
    keepColumnsWhole(*ui_->ExchangerTable);
    ui_->ExchangerSuggestion->setText(toQString(view.suggestion));
    QStringList reasons;
    for (const std::string& reason : view.reasons) reasons << toQString(reason);
    ui_->ExchangerReasons->setText(reasons.join(QLatin1Char(' ')));
    ui_->ExchangerReasons->setHidden(reasons.isEmpty());
    ui_->ExchangerDuty->setText(toQString(view.duty));
    ui_->ExchangerDuty->setHidden(view.duty.empty());
    ui_->ExchangerChartPanel->showView(view.chart, stale());
    rearrange();
}

QTableWidget* ExchangerTab::table() const { return ui_->ExchangerTable; }

std::vector<ChartPanel*> ExchangerTab::charts() const { return {ui_->ExchangerChartPanel}; }

}  // namespace capillary
