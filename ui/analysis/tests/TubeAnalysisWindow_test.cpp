#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QDoubleSpinBox>
#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineSeries>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QScatterSeries>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QValueAxis>

#include <cmath>
#include <iterator>

#include "ui/analysis/TubeAnalysisWindow.h"
#include "ui/analysis/analysis_charts.h"
#include "ui/analysis/analysis_tables.h"
#include "ui/main/tests/main_window_fixture.h"

using namespace capillary;

namespace {

// The first worked design, or another as given: capacity, evaporating, condensing, subcooling,
// pressure drop, circuits.
const QStringList kFirstExample{"1", "40", "110", "10", "10", "1"};

QString cell(const QTableWidget* table, int row, int column) {
    return table->item(row, column)->text();
}

}  // namespace

// The tube analysis window, opened from the Analysis menu of the main window.
class TubeAnalysisWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void init() {
        folder.emplace();
        fixture.open();
    }
    void cleanup() { fixture.close(); }

    void analysisMenuOpensTheWindow();
    void oneWindowFollowsEachCalculate();
    void keepsTheUnitsItWasCalculatedIn();
    void nothingStaleAfterADesignWithoutABore();
    void tableHoldsTheSizersFigures();
    void designWithoutABoreStillShowsItsBores();
    void pickingABoreShowsTheFlowAlongIt();
    void chokeIsMarkedWhenTheFlowChokes();
    void flatAndOnePointProfilesGetAxes();
    void stepsStartAtTheInlet();
    void exportWritesTheVisibleTableAndChart();
    void clearedResultsGreyTheFigures();
    void tubesTabSuggestsATube();
    void tubesAndOpinionSayTheLengthsAreAdiabatic();
    void refrigerantTabSpansTheDesignsTemperatures();
    void nothingCutAt1024By768();
    void fitsA1366By768ScreenAtScale1_5();
    void savedChartsAreReportSized();
    void secondOpinionSaysR22OnlyOnce();
    void exportsNeedSomethingToExport();
    void hoveringAPointShowsItsFigures();

  private:
    void calculate(const QStringList& typed, UnitSystem unit = UnitSystem::English) {
        if (unit != fixture.session().unit) fixture.switchUnits(unit);
        fixture.fill({"R22", typed[0], typed[1], typed[2], "0", typed[3], typed[4], typed[5]});
        fixture.services().messages.clear();
        fixture.click("Cmdcalculate");
    }
    TubeAnalysisWindow* openAnalysis() {
        QTest::keyClick(&fixture.window(), Qt::Key_T, Qt::ControlModifier);
        return fixture.window().findChild<TubeAnalysisWindow*>();
    }
    template <typename Child>
    static Child* part(TubeAnalysisWindow* window, const char* name) {
        auto* child = window->findChild<Child*>(QString::fromLatin1(name));
        if (!child) qFatal("no %s in the analysis window", name);
        return child;
    }

    test_support::MainWindowFixture fixture;
    std::optional<QTemporaryDir> folder;
};

// The main window's layout test checks the menu item, its caption and shortcut.
void TubeAnalysisWindowTest::analysisMenuOpensTheWindow() {
    fixture.find<QAction>("Tubeanalysis")->trigger();
    auto* analysis = fixture.window().findChild<TubeAnalysisWindow*>();
    QVERIFY(analysis->isVisible());
    // Asked for again while minimised, it comes back.
    analysis->showMinimized();
    fixture.find<QAction>("Tubeanalysis")->trigger();
    QVERIFY(!analysis->isMinimized());
}

void TubeAnalysisWindowTest::oneWindowFollowsEachCalculate() {
    TubeAnalysisWindow* analysis = openAnalysis();
    QVERIFY(analysis && analysis->isVisible());
    QCOMPARE(analysis->windowTitle(), QStringLiteral("Tube analysis"));
    QVERIFY(part<QLabel>(analysis, "Summary")->text().startsWith("Press Calculate"));
    QVERIFY(!part<QTabWidget>(analysis, "Tabs")->isEnabled());

    calculate(kFirstExample);
    QVERIFY(part<QLabel>(analysis, "Summary")->text().endsWith("line size 0.09 in."));
    const auto* bores = part<QTableWidget>(analysis, "BoreTable");
    QCOMPARE(bores->rowCount(), 14);
    // The chosen bore's row is marked, and only it.
    for (int row = 0; row < 14; ++row) {
        QCOMPARE(bores->item(row, 0)->data(kChosenRole).toBool(), row == 7);
        QCOMPARE(bores->item(row, 0)->font().bold(), row == 7);
    }
    QCOMPARE(cell(bores, 7, 6), QStringLiteral("yes, line size"));

    calculate({"1", "40", "110", "10", "10", "2"});
    QVERIFY(part<QLabel>(analysis, "Summary")->text().endsWith("line size 0.07 in."));
    QCOMPARE(openAnalysis(), analysis);  // a second Ctrl+T brings the same window forward
    QCOMPARE(fixture.window().findChildren<TubeAnalysisWindow*>().size(), 1);
    QVERIFY(fixture.services().messages.empty());
}

// The window shows a design in the units of its Calculate, whatever the main window shows since.
void TubeAnalysisWindowTest::keepsTheUnitsItWasCalculatedIn() {
    TubeAnalysisWindow* analysis = openAnalysis();
    calculate({"3.5", "5", "45", "5", "2", "1"}, UnitSystem::Metric);
    fixture.switchUnits(UnitSystem::English);
    const auto heading = [&](const char* table, int column) {
        return part<QTableWidget>(analysis, table)->horizontalHeaderItem(column)->text();
    };
    // One unit a quantity in every tab, absolute pressures saying so.
    QCOMPARE(heading("BoreTable", 3), QStringLiteral("Length\n(m)"));
    QCOMPARE(heading("TubeTable", 1), QStringLiteral("Length\n(m)"));
    QCOMPARE(heading("StepTable", 1), QStringLiteral("Pressure\n(bar abs)"));
    QCOMPARE(heading("StepTable", 5), QStringLiteral("From the inlet\n(m)"));
    QCOMPARE(part<QTableWidget>(analysis, "OpinionTable")->item(0, 1)->text(), QStringLiteral("m"));
    QVERIFY(part<QLabel>(analysis, "Summary")->text().contains("evaporating 5.0 °C"));
    QStringList axes;
    for (QAbstractAxis* axis : part<QChartView>(analysis, "PressureChart")->chart()->axes()) {
        axes << axis->titleText();
    }
    QVERIFY2(axes.join('|').contains("(m)") && axes.join('|').contains("(bar abs)"),
             qPrintable(axes.join('|')));
}

// A design without a bore leaves nothing of the one before it; the next one brings all back.
void TubeAnalysisWindowTest::nothingStaleAfterADesignWithoutABore() {
    TubeAnalysisWindow* analysis = openAnalysis();
    const auto chosenMarks = [&] {
        int marks = 0;
        for (QAbstractSeries* s : part<QChartView>(analysis, "BoreChart")->chart()->series()) {
            marks += s->objectName() == QLatin1String(kChosenBoreSeries);
        }
        return marks;
    };
    calculate(kFirstExample);
    auto* bores = part<QTableWidget>(analysis, "BoreTable");
    bores->setCurrentCell(9, 0);
    QCOMPARE(analysis->profileBore(), std::optional<int>(10));
    QCOMPARE(chosenMarks(), 1);

    calculate({"10", "40", "120", "10", "1", "1"});
    QCOMPARE(analysis->profileBore(), std::optional<int>(14));
    QCOMPARE(part<QTableWidget>(analysis, "OpinionTable")->rowCount(), 0);
    QVERIFY(part<QLabel>(analysis, "OpinionHint")->text().startsWith("No standard bore"));
    QCOMPARE(chosenMarks(), 0);
    for (int row = 0; row < 14; ++row) QVERIFY(!bores->item(row, 0)->data(kChosenRole).toBool());

    calculate(kFirstExample);
    QCOMPARE(analysis->profileBore(), std::optional<int>(8));
    QVERIFY(part<QTableWidget>(analysis, "OpinionTable")->rowCount() > 0);
    QCOMPARE(chosenMarks(), 1);
}

// The chosen bore's row shows what the main window's result boxes show for it, to more
// figures (the length in m where the box has mm).
void TubeAnalysisWindowTest::tableHoldsTheSizersFigures() {
    calculate({"3.5", "5", "45", "5", "2", "1"}, UnitSystem::Metric);
    TubeAnalysisWindow* analysis = openAnalysis();
    const auto* bores = part<QTableWidget>(analysis, "BoreTable");
    const auto chosen = analysis->profileBore();
    QVERIFY(chosen);
    const int row = *chosen - 1;
    QCOMPARE(cell(bores, row, 0), fixture.text("Txtlinesize"));
    const auto near = [](const QString& fine, const QString& box, double scale, double step) {
        return std::abs(fine.toDouble() * scale - box.toDouble()) <= step / 2 + 1e-9;
    };
    QVERIFY(near(cell(bores, row, 2), fixture.text("Txtvelocity"), 1, 0.01));
    QVERIFY(near(cell(bores, row, 3), fixture.text("Txtel"), 1000, 1));
    QVERIFY(cell(bores, row, 6).startsWith("yes"));
}

void TubeAnalysisWindowTest::designWithoutABoreStillShowsItsBores() {
    TubeAnalysisWindow* analysis = openAnalysis();
    calculate({"10", "40", "120", "10", "1", "1"});
    QCOMPARE(fixture.services().messages.size(), size_t(1));  // the main window's own message
    QVERIFY(
        part<QLabel>(analysis, "Summary")->text().endsWith("no standard bore meets the limit."));
    const auto* bores = part<QTableWidget>(analysis, "BoreTable");
    QCOMPARE(bores->rowCount(), 14);
    QCOMPARE(cell(bores, 13, 6), QStringLiteral("no"));
    QCOMPARE(analysis->profileBore(), std::optional<int>(14));
}

void TubeAnalysisWindowTest::pickingABoreShowsTheFlowAlongIt() {
    calculate(kFirstExample);
    TubeAnalysisWindow* analysis = openAnalysis();  // opened after the Calculate: it shows it too
    QCOMPARE(analysis->profileBore(), std::optional<int>(8));
    auto* bores = part<QTableWidget>(analysis, "BoreTable");
    const QRect tenth = bores->visualItemRect(bores->item(9, 0));
    QTest::mouseClick(bores->viewport(), Qt::LeftButton, {}, tenth.center());
    QCOMPARE(analysis->profileBore(), std::optional<int>(10));
    QVERIFY(part<QLabel>(analysis, "ProfileTitle")
                ->text()
                .contains("the 0.12 in bore picked in the Bores tab"));
    QTest::keyClick(bores, Qt::Key_Down);  // the keyboard picks a bore as the mouse does
    QCOMPARE(analysis->profileBore(), std::optional<int>(11));
    const auto* steps = part<QTableWidget>(analysis, "StepTable");
    QVERIFY(steps->rowCount() > 50);  // 1 °F steps from 100 °F down to 40 °F
    QCOMPARE(steps->horizontalHeaderItem(0)->text(), QStringLiteral("Temperature\n(°F)"));
    QCOMPARE(cell(steps, steps->rowCount() - 1, 0), QStringLiteral("40.0"));
}

// Every curve of both charts ends on a choke mark, and the choke's step is marked.
void TubeAnalysisWindowTest::chokeIsMarkedWhenTheFlowChokes() {
    TubeAnalysisWindow* analysis = openAnalysis();
    const auto unmarkedCurves = [&] {
        QStringList unmarked;
        for (const char* chart : {"PressureChart", "QualityChart"}) {
            const QList<QAbstractSeries*> series =
                part<QChartView>(analysis, chart)->chart()->series();
            QList<QPointF> marks;
            for (QAbstractSeries* s : series) {
                if (s->objectName() == QLatin1String(kChokeSeries)) {
                    marks += static_cast<QXYSeries*>(s)->points();
                }
            }
            for (QAbstractSeries* s : series) {
                auto* curve = qobject_cast<QLineSeries*>(s);
                if (!curve || !curve->objectName().isEmpty()) continue;  // a marker line
                if (!marks.contains(curve->points().constLast())) unmarked << curve->name();
            }
        }
        return unmarked;
    };
    const auto lastStepMarked = [&] {
        const auto* steps = part<QTableWidget>(analysis, "StepTable");
        return steps->item(steps->rowCount() - 1, 0)->data(kChokeRole).toBool();
    };
    calculate(kFirstExample);  // not choked at 40 °F
    QCOMPARE(unmarkedCurves().size(), 4);
    QVERIFY(!lastStepMarked());
    calculate({"1", "0", "110", "10", "10", "1"});  // chokes before the 0 °F evaporator
    QCOMPARE(unmarkedCurves(), QStringList());
    QVERIFY(lastStepMarked());
    QVERIFY(part<QLabel>(analysis, "ProfileTitle")->text().contains("chokes"));
    QVERIFY(cell(part<QTableWidget>(analysis, "OpinionTable"), 2, 3).startsWith("yes, at"));
}

// A flat curve (no quality along a bore too narrow to flash) and a flow that chokes at the
// inlet (a single point) still get axes with a range; the choke at the inlet is said in words.
void TubeAnalysisWindowTest::flatAndOnePointProfilesGetAxes() {
    TubeAnalysisWindow* analysis = openAnalysis();
    const auto rangesOk = [&] {
        for (const char* chart : {"PressureChart", "QualityChart"}) {
            for (QAbstractAxis* axis : part<QChartView>(analysis, chart)->chart()->axes()) {
                auto* values = qobject_cast<QValueAxis*>(axis);
                if (!values || !std::isfinite(values->min()) || !std::isfinite(values->max()) ||
                    !(values->max() > values->min())) {
                    return false;
                }
            }
        }
        return true;
    };
    calculate(kFirstExample);
    for (const int row : {0, 1}) {  // 0.02 in and 0.03 in
        part<QTableWidget>(analysis, "BoreTable")->setCurrentCell(row, 0);
        QVERIFY(rangesOk());
    }
    calculate({"10", "40", "80", "0", "100", "1"});
    QVERIFY(rangesOk());
    QVERIFY(part<QLabel>(analysis, "ProfileTitle")->text().contains("chokes at the tube's inlet"));
}

// Picking another bore shows its steps from the inlet.
void TubeAnalysisWindowTest::stepsStartAtTheInlet() {
    calculate(kFirstExample);
    TubeAnalysisWindow* analysis = openAnalysis();
    part<QTabWidget>(analysis, "Tabs")->setCurrentIndex(2);
    auto* steps = part<QTableWidget>(analysis, "StepTable");
    QTest::qWait(10);
    steps->scrollToBottom();
    part<QTableWidget>(analysis, "BoreTable")->setCurrentCell(9, 0);
    QCOMPARE(steps->verticalScrollBar()->value(), 0);
}

void TubeAnalysisWindowTest::exportWritesTheVisibleTableAndChart() {
    calculate(kFirstExample);
    TubeAnalysisWindow* analysis = openAnalysis();
    const QString design = part<QLabel>(analysis, "Summary")->text();
    QVERIFY(design.startsWith("R22, 1.00 tons,"));
    auto* bores = part<QTableWidget>(analysis, "BoreTable");
    bores->setFocus();
    QTest::keyClick(bores, Qt::Key_C, Qt::ControlModifier);
    const QString copied = QApplication::clipboard()->text();
    QVERIFY(copied.startsWith(design + "\nBore (in)\tBore (mm)\tVelocity (ft/s)\tLength (ft)"));
    QVERIFY2(copied.contains("\n0.09\t2.29\t15.86\t22.11\t"), qPrintable(copied));

    const auto savedTable = [&](const QString& name) {
        fixture.services().saveAnswers.push_back(folder->filePath(name));
        analysis->saveVisibleTable();
        QFile table(folder->filePath(name + ".csv"));
        return table.open(QIODevice::ReadOnly) ? QString::fromUtf8(table.readAll()) : QString();
    };
    const QString boreCsv = savedTable("bores");
    QVERIFY(boreCsv.startsWith("\"" + design + "\"\nBore (in),Bore (mm),Velocity (ft/s),"));
    QVERIFY(boreCsv.contains("\n0.09,2.29,15.86,22.11,"));
    QVERIFY(boreCsv.contains(",\"yes, line size\"\n"));

    part<QTabWidget>(analysis, "Tabs")->setCurrentIndex(2);
    const QStringList steps = savedTable("steps").split('\n');
    QVERIFY(steps[1].startsWith("Temperature (°F),Pressure (psia),Quality,"));
    QVERIFY2(steps[2].startsWith("100.0,241.1,0.0000,"), qPrintable(steps[2]));  // the inlet
    fixture.services().saveAnswers.push_back(folder->filePath("along.svg"));
    fixture.services().saveAnswers.push_back(folder->filePath("along"));
    analysis->saveVisibleChart();
    analysis->saveVisibleChart();
    QFile svg(folder->filePath("along.svg"));
    QVERIFY(svg.open(QIODevice::ReadOnly));
    const QByteArray drawing = svg.readAll();
    QVERIFY(drawing.contains("<svg"));
    QVERIFY(drawing.contains("R22, 1.00 tons,"));  // the design's line above the charts
    QFile png(folder->filePath("along.png"));
    QVERIFY(png.open(QIODevice::ReadOnly) && png.read(8) == QByteArray("\x89PNG\r\n\x1a\n", 8));
    QVERIFY(fixture.services().messages.empty());

    // A failed save is reported in a box with OK alone; so is a chart asked for under a name
    // that is no picture.
    fixture.services().saveAnswers.push_back(folder->filePath("no such folder/x.csv"));
    analysis->saveVisibleTable();
    fixture.services().saveAnswers.push_back(folder->filePath("along.csv"));
    analysis->saveVisibleChart();
    QCOMPARE(fixture.services().messages.size(), size_t(2));
    QVERIFY(fixture.services().messages[0].text.startsWith("Cannot save x.csv: "));
    QCOMPARE(fixture.services().messages[1].text,
             QStringLiteral("Cannot save along.csv: .csv is not a picture format; save the "
                            "chart as .png or .svg."));
    for (const auto& message : fixture.services().messages) {
        QCOMPARE(message.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    }
    QVERIFY(!QFile::exists(folder->filePath("along.csv")));
}

// New units or another file clear the main window's results: the window keeps the last
// design's figures, says so and greys them until the next Calculate.
void TubeAnalysisWindowTest::clearedResultsGreyTheFigures() {
    calculate(kFirstExample);
    TubeAnalysisWindow* analysis = openAnalysis();
    QVERIFY(!analysis->stale());
    fixture.switchUnits(UnitSystem::Metric);
    QVERIFY(analysis->stale());
    const QString summary = part<QLabel>(analysis, "Summary")->text();
    QVERIFY(summary.startsWith("R22, 1.00 tons, evaporating 40.0 °F"));
    QVERIFY(summary.contains("last calculation"));
    QVERIFY(!part<QTableWidget>(analysis, "BoreTable")->isEnabled());
    calculate({"3.5", "5", "45", "5", "2", "1"}, UnitSystem::Metric);
    QVERIFY(!analysis->stale());
    QVERIFY(part<QTableWidget>(analysis, "BoreTable")->isEnabled());
}

// The Tubes tab: the suggested tube in bold with its sentence; the tolerance set in the
// design's units redraws the bands.
void TubeAnalysisWindowTest::tubesTabSuggestsATube() {
    calculate(kFirstExample);
    TubeAnalysisWindow* analysis = openAnalysis();
    auto* tubes = part<QTableWidget>(analysis, "TubeTable");
    int suggested = -1;
    for (int row = 0; row < tubes->rowCount(); ++row) {
        if (tubes->item(row, 0)->data(kChosenRole).toBool()) suggested = row;
        QCOMPARE(tubes->item(row, 1)->font().bold(), row == suggested);
    }
    QVERIFY(suggested >= 0);
    const QString sentence = part<QLabel>(analysis, "Suggestion")->text();
    QVERIFY(sentence.startsWith("The " + cell(tubes, suggested, 0) + " in bore is suggested"));
    auto* tolerance = part<QDoubleSpinBox>(analysis, "BoreTolerance");
    QCOMPARE(tolerance->text(), QStringLiteral("± 0.0008 in"));
    const QString band = cell(tubes, suggested, 3);
    tolerance->setValue(0.002);
    QVERIFY(cell(tubes, suggested, 3).toDouble() < band.toDouble());
}

// The Tubes and Second opinion tabs say, with a bore chosen or none, that their lengths leave out
// the suction line's heat.
void TubeAnalysisWindowTest::tubesAndOpinionSayTheLengthsAreAdiabatic() {
    TubeAnalysisWindow* analysis = openAnalysis();
    const QStringList designs[] = {kFirstExample, {"10", "40", "120", "10", "1", "1"}};
    for (const QStringList& design : designs) {
        calculate(design);
        for (const char* name : {"TubesAdiabatic", "OpinionAdiabatic"}) {
            const QLabel* label = part<QLabel>(analysis, name);
            QVERIFY2(!label->isHidden(), name);
            QCOMPARE(label->text(), QStringLiteral("Adiabatic lengths: the tube exchanges no heat "
                                                   "with the suction line."));
        }
    }
}

// The Refrigerant tab: the design's refrigerant saturated from its evaporating to its condensing
// temperature under the line naming its equation of state, saved with the design's line.
void TubeAnalysisWindowTest::refrigerantTabSpansTheDesignsTemperatures() {
    TubeAnalysisWindow* analysis = openAnalysis();
    fixture.fill({"R407C", "1", "40", "110", "0", "10", "10", "1"});
    fixture.click("Cmdcalculate");
    QVERIFY(fixture.services().messages.empty());
    auto* tabs = part<QTabWidget>(analysis, "Tabs");
    tabs->setCurrentWidget(part<QTableWidget>(analysis, "RefrigerantTable")->parentWidget());
    QCOMPARE(tabs->tabText(tabs->currentIndex()), QStringLiteral("&Refrigerant"));
    QVERIFY(part<QLabel>(analysis, "RefrigerantSource")
                ->text()
                .contains("Lemmon (2003) pseudo-pure equation of state"));
    const auto* table = part<QTableWidget>(analysis, "RefrigerantTable");
    QCOMPARE(cell(table, 0, 0), QStringLiteral("40.0"));
    QCOMPARE(cell(table, table->rowCount() - 1, 0), QStringLiteral("110.0"));
    // The heat-transfer columns after the viscosities, before the design's temperatures.
    const QString heatTransfer[] = {
        "Liquid\nconductivity\n(Btu/h·ft·°F)", "Vapour\nconductivity\n(Btu/h·ft·°F)",
        "Liquid\nheat capacity\n(Btu/lb·°F)", "Vapour\nheat capacity\n(Btu/lb·°F)", "Design"};
    const int first = table->columnCount() - int(std::size(heatTransfer));
    QCOMPARE(table->horizontalHeaderItem(first - 1)->text(),
             QStringLiteral("Vapour\nviscosity\n(lb/(ft·h))"));
    for (int i = 0; i < int(std::size(heatTransfer)); ++i) {
        QCOMPARE(table->horizontalHeaderItem(first + i)->text(), heatTransfer[i]);
    }
    QCOMPARE(cell(table, 0, first), QStringLiteral("0.0539"));
    QCOMPARE(cell(table, 0, first + 3), QStringLiteral("0.235"));
    QVERIFY(!part<QPushButton>(analysis, "CmdSaveChart")->isEnabled());  // a table alone

    const QString design = part<QLabel>(analysis, "Summary")->text();
    fixture.services().saveAnswers.push_back(folder->filePath("r407c"));
    analysis->saveVisibleTable();
    QFile file(folder->filePath("r407c.csv"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
    QCOMPARE(lines[0], "\"" + design + "\"");
    QVERIFY2(lines[1].startsWith("Temperature (°F),Bubble pressure (psia),Dew pressure (psia),"),
             qPrintable(lines[1]));
    QVERIFY2(lines[2].startsWith("40.0,"), qPrintable(lines[2]));

    // Greyed with the rest when the results are cleared; the next Calculate refills it.
    fixture.switchUnits(UnitSystem::Metric);
    QVERIFY(!table->isEnabled());
    calculate({"3.5", "5", "45", "5", "2", "1"}, UnitSystem::Metric);
    QVERIFY(table->isEnabled());
    QCOMPARE(cell(table, 0, 0), QStringLiteral("5.0"));
    QCOMPARE(cell(table, table->rowCount() - 1, 0), QStringLiteral("45.0"));
}

// At 1024 x 768 every heading and figure fits its column, the titles and legends their
// charts, and at least eight steps are in view. Every table but the Refrigerant tab's fits the
// window's width; that one scrolls sideways to its heat-transfer columns.
void TubeAnalysisWindowTest::nothingCutAt1024By768() {
    calculate(kFirstExample);
    TubeAnalysisWindow* analysis = openAnalysis();
    analysis->resize(1024 - 20, 768 - 60);
    auto* tabs = part<QTabWidget>(analysis, "Tabs");
    for (int tab = 0; tab < tabs->count(); ++tab) {
        tabs->setCurrentIndex(tab);
        QTest::qWait(20);
        for (QTableWidget* table : tabs->currentWidget()->findChildren<QTableWidget*>()) {
            const QFontMetrics metrics(table->font());
            if (table->objectName() != QLatin1String("RefrigerantTable")) {
                QVERIFY2(table->horizontalScrollBar()->maximum() == 0,
                         qPrintable(table->objectName()));
            }
            for (int column = 0; column < table->columnCount(); ++column) {
                const int width = table->columnWidth(column);
                for (const QString& line :
                     table->horizontalHeaderItem(column)->text().split('\n')) {
                    QVERIFY2(metrics.horizontalAdvance(line) < width, qPrintable(line));
                }
                for (int row = 0; row < table->rowCount(); ++row) {
                    const QTableWidgetItem* item = table->item(row, column);
                    const QFontMetrics own(item->data(Qt::FontRole).isValid() ? item->font()
                                                                              : table->font());
                    QVERIFY2(own.horizontalAdvance(item->text()) < width, qPrintable(item->text()));
                }
            }
        }
        for (QChartView* view : tabs->currentWidget()->findChildren<QChartView*>()) {
            const QFontMetrics title(view->chart()->titleFont());
            QVERIFY2(title.horizontalAdvance(view->chart()->title()) < view->width(),
                     qPrintable(view->chart()->title()));
        }
        for (QLabel* label : tabs->currentWidget()->findChildren<QLabel*>()) {
            if (!label->isVisible() || !label->wordWrap()) continue;
            QVERIFY2(label->heightForWidth(label->width()) <= label->height(),
                     qPrintable(label->objectName()));
        }
    }
    auto* steps = part<QTableWidget>(analysis, "StepTable");
    QVERIFY(steps->viewport()->height() >= 8 * steps->rowHeight(0));
}

// A 1366 x 768 screen at a scale factor of 1.5 leaves about 910 x 512 pixels, less the desktop's
// bars: the window fits, its tab bar and buttons stay in view, and each tab scrolls its own
// contents with their charts whole.
void TubeAnalysisWindowTest::fitsA1366By768ScreenAtScale1_5() {
    calculate(kFirstExample);
    TubeAnalysisWindow* analysis = openAnalysis();
    const QSize screen(1366 * 2 / 3, 768 * 2 / 3 - 40);
    analysis->resize(screen);
    QVERIFY(analysis->minimumSizeHint().width() <= screen.width());
    QVERIFY(analysis->minimumSizeHint().height() <= screen.height());
    auto* tabs = part<QTabWidget>(analysis, "Tabs");
    for (int tab = 0; tab < tabs->count(); ++tab) {
        tabs->setCurrentIndex(tab);
        QTest::qWait(20);
        QCOMPARE(analysis->size(), screen);
        const QRect window = analysis->rect();
        QVERIFY(window.contains(
            QRect(tabs->tabBar()->mapTo(analysis, QPoint(0, 0)), tabs->tabBar()->size())));
        QVERIFY(window.contains(part<QPushButton>(analysis, "CmdCopy")->geometry()));
        QWidget* page = tabs->currentWidget();
        for (QChartView* view : page->findChildren<QChartView*>()) {
            const QString name = view->objectName();
            QVERIFY2(view->height() >= view->minimumHeight(), qPrintable(name));
            // Within the window, or in a scroll area of the tab's own.
            QScrollArea* scroll = nullptr;
            for (QWidget* up = view->parentWidget(); up && !scroll; up = up->parentWidget()) {
                scroll = qobject_cast<QScrollArea*>(up);
            }
            const QRect shown(view->mapTo(analysis, QPoint(0, 0)), view->size());
            QVERIFY2(window.contains(shown) || (scroll && page->isAncestorOf(scroll)),
                     qPrintable(name));
        }
    }
}

// A chart saved as an image is a report's figure, whatever the window's size.
void TubeAnalysisWindowTest::savedChartsAreReportSized() {
    calculate(kFirstExample);
    TubeAnalysisWindow* analysis = openAnalysis();
    auto* tabs = part<QTabWidget>(analysis, "Tabs");
    for (const QSize size : {QSize(700, 500), QSize(1280, 700)}) {
        analysis->resize(size);
        for (const int tab : {0, 2}) {
            tabs->setCurrentIndex(tab);
            const QString name =
                folder->filePath(QStringLiteral("chart%1-%2.png").arg(tab).arg(size.width()));
            fixture.services().saveAnswers.push_back(name);
            analysis->saveVisibleChart();
            const QImage picture(name);
            QCOMPARE(picture.width(), 1600);
            QVERIFY(picture.height() >= 800);
        }
    }
    QVERIFY(fixture.services().messages.empty());
}

// The chart's holding for R22 alone is said once, among the reasons, for another refrigerant.
void TubeAnalysisWindowTest::secondOpinionSaysR22OnlyOnce() {
    TubeAnalysisWindow* analysis = openAnalysis();
    fixture.fill({"R134a", "1", "40", "110", "0", "10", "10", "1"});
    fixture.click("Cmdcalculate");
    QWidget* page = part<QTableWidget>(analysis, "OpinionTable")->parentWidget();
    int sayings = 0;
    for (const QLabel* label : page->findChildren<QLabel*>()) {
        if (!label->isHidden()) sayings += label->text().count("R22 only");
    }
    QCOMPARE(sayings, 1);
    QVERIFY(part<QLabel>(analysis, "OpinionReasons")->text().contains("R22 only"));
}

// Copy, Save table and Save chart are greyed where the tab has nothing to give: no table rows
// (no sized tube to weigh), no chart drawn.
void TubeAnalysisWindowTest::exportsNeedSomethingToExport() {
    TubeAnalysisWindow* analysis = openAnalysis();
    const auto enabled = [&] {
        QString states;
        for (const char* button : {"CmdCopy", "CmdSaveTable", "CmdSaveChart"}) {
            states += part<QPushButton>(analysis, button)->isEnabled() ? '1' : '0';
        }
        return states;
    };
    auto* tabs = part<QTabWidget>(analysis, "Tabs");
    calculate({"10", "40", "120", "10", "1", "1"});  // no bore meets the limit
    tabs->setCurrentIndex(3);
    QCOMPARE(part<QTableWidget>(analysis, "OpinionTable")->rowCount(), 0);
    QCOMPARE(enabled(), QStringLiteral("000"));
    QApplication::clipboard()->clear();
    analysis->copyVisibleTable();
    QVERIFY(QApplication::clipboard()->text().isEmpty());
    tabs->setCurrentIndex(0);
    QCOMPARE(enabled(), QStringLiteral("111"));
    calculate(kFirstExample);
    tabs->setCurrentIndex(3);
    QCOMPARE(enabled(), QStringLiteral("111"));
}

void TubeAnalysisWindowTest::hoveringAPointShowsItsFigures() {
    calculate(kFirstExample);
    TubeAnalysisWindow* analysis = openAnalysis();
    QChart* chart = part<QChartView>(analysis, "BoreChart")->chart();
    QXYSeries* chosen = nullptr;
    for (QAbstractSeries* s : chart->series()) {
        if (s->objectName() == QLatin1String(kChosenBoreSeries))
            chosen = qobject_cast<QXYSeries*>(s);
    }
    QVERIFY(chosen);
    const QPointF at = chart->mapToPosition(chosen->points().constFirst(), chosen);
    QCOMPARE(readOutAt(*chart, at + QPointF(2, 2)),
             QStringLiteral("Line size 0.09 in: 0.090 in bore, 22.11 ft"));
    QCOMPARE(readOutAt(*chart, QPointF(0, 0)), QString());
    // The pointer resting there shows it.
    auto* view = part<QChartView>(analysis, "BoreChart");
    const QPoint spot = view->mapFromScene(chart->mapToScene(at));
    QMouseEvent move(QEvent::MouseMove, spot, view->viewport()->mapToGlobal(spot), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &move);
    QCOMPARE(part<QLabel>(analysis, "ReadOut")->text(),
             QStringLiteral("Line size 0.09 in: 0.090 in bore, 22.11 ft"));
}

QTEST_MAIN(TubeAnalysisWindowTest)
#include "TubeAnalysisWindow_test.moc"
