#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include "ui/analysis/TubeAnalysisWindow.h"
#include "ui/analysis/analysis_tables.h"
#include "ui/main/tests/main_window_fixture.h"

using namespace capillary;

namespace {

// A household refrigerator: R600a, 0.05 ton, -10 °F / 110 °F, 5 °F subcooling, one circuit; and
// near it in Metric units.
const QStringList kFridge{"R600a", "0.05", "-10", "110", "0", "5", "100", "1"};
const QStringList kMetricFridge{"R600a", "0.176", "-23.3", "43.3", "0", "2.8", "22", "1"};

const QString kLateralModel = QStringLiteral(
    "Homogeneous flow, no delayed flashing, perfect thermal contact, no pressure drop in the "
    "suction line. Perfect contact with the suction line's whole bore is the upper bound of a "
    "soldered joint.");

}  // namespace

// The Suction-line heat exchanger tab of the tube analysis window.
class ExchangerTabTest : public QObject {
    Q_OBJECT

  private slots:
    void init() { fixture.open(); }
    void cleanup() { fixture.close(); }

    void isTheLastTabAndStartsFromTheDomesticExchanger_data();
    void isTheLastTabAndStartsFromTheDomesticExchanger();
    void outerDiameterOnlyForConcentric_data();
    void outerDiameterOnlyForConcentric();
    void refusedInputIsNamedAndTheTableStays_data();
    void refusedInputIsNamedAndTheTableStays();

  private:
    TubeAnalysisWindow* calculateAndOpen(UnitSystem unit = UnitSystem::English) {
        if (unit != fixture.session().unit) fixture.switchUnits(unit);
        fixture.fill(unit == UnitSystem::Metric ? kMetricFridge : kFridge);
        fixture.services().messages.clear();
        fixture.click(QStringLiteral("Cmdcalculate"));
        QTest::keyClick(&fixture.window(), Qt::Key_T, Qt::ControlModifier);
        auto* window = fixture.window().findChild<TubeAnalysisWindow*>();
        if (!window || !fixture.services().messages.empty()) qFatal("no design to analyse");
        auto* tabs = part<QTabWidget>(window, "Tabs");
        tabs->setCurrentIndex(tabs->count() - 1);
        return window;
    }
    template <typename Child>
    static Child* part(QWidget* window, const char* name) {
        auto* child = window->findChild<Child*>(QString::fromLatin1(name));
        if (!child) qFatal("no %s in the analysis window", name);
        return child;
    }
    static int suggestedRow(const QTableWidget* table) {
        for (int row = 0; row < table->rowCount(); ++row) {
            if (table->item(row, 0)->data(kChosenRole).toBool()) return row;
        }
        return -1;
    }

    test_support::MainWindowFixture fixture;
};

void ExchangerTabTest::isTheLastTabAndStartsFromTheDomesticExchanger_data() {
    QTest::addColumn<UnitSystem>("unit");
    QTest::addColumn<QStringList>("inputs");  // inlet, length, superheat, suction line
    QTest::addColumn<QString>("lengthUnit");
    QTest::newRow("English") << UnitSystem::English
                             << QStringList{"1.5", "4", "0", "5/16 in (0.2485 in bore)"} << "ft";
    QTest::newRow("Metric") << UnitSystem::Metric
                            << QStringList{"0.45", "1.2", "0", "8 mm (6.4 mm bore)"} << "m";
}

void ExchangerTabTest::isTheLastTabAndStartsFromTheDomesticExchanger() {
    QFETCH(UnitSystem, unit);
    QFETCH(QStringList, inputs);
    QFETCH(QString, lengthUnit);
    TubeAnalysisWindow* window = calculateAndOpen(unit);
    auto* tabs = part<QTabWidget>(window, "Tabs");
    QCOMPARE(tabs->tabText(tabs->count() - 1), QStringLiteral("S&uction-line heat exchanger"));
    QCOMPARE(part<QComboBox>(window, "ExchangerKind")->currentText(), QStringLiteral("Lateral"));
    QCOMPARE(part<QLineEdit>(window, "InletLength")->text(), inputs[0]);
    QCOMPARE(part<QLineEdit>(window, "ExchangerLength")->text(), inputs[1]);
    QCOMPARE(part<QLineEdit>(window, "Superheat")->text(), inputs[2]);
    QCOMPARE(part<QComboBox>(window, "SuctionLine")->currentText(), inputs[3]);
    QCOMPARE(part<QComboBox>(window, "SuctionLine")->count(), 3);  // the design's own series
    QCOMPARE(part<QLabel>(window, "InletUnit")->text(), lengthUnit);
    QCOMPARE(part<QLabel>(window, "ExchangerModel")->text(), kLateralModel);
    QVERIFY(part<QLabel>(window, "ExchangerProblem")->text().isEmpty());
    QVERIFY(part<QLabel>(window, "ExchangerDuty")->text().startsWith("Heat duty "));

    const auto* table = part<QTableWidget>(window, "ExchangerTable");
    QCOMPARE(table->columnCount(), 6);
    QCOMPARE(table->horizontalHeaderItem(1)->text(),
             QStringLiteral("Length with\nthe exchanger\n(%1)").arg(lengthUnit));
    const int suggested = suggestedRow(table);
    QVERIFY(suggested >= 0);
    QCOMPARE(table->item(suggested, 5)->text(), QStringLiteral("suggested"));
    QVERIFY(part<QLabel>(window, "ExchangerSuggestion")
                ->text()
                .startsWith("The " + table->item(suggested, 0)->text()));
}

void ExchangerTabTest::outerDiameterOnlyForConcentric_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("inputs");  // the lengths, suction line and superheat
    QTest::addColumn<bool>("outer");
    QTest::addColumn<QString>("model");
    QTest::newRow("None") << "None" << false << false
                          << "No exchanger: the lengths are adiabatic, as on the Tubes tab.";
    QTest::newRow("Lateral") << "Lateral" << true << false << kLateralModel;
    QTest::newRow("Concentric") << "Concentric" << true << true
                                << kLateralModel.section(QLatin1Char('.'), 0, 0) + '.';
}

void ExchangerTabTest::outerDiameterOnlyForConcentric() {
    QFETCH(QString, kind);
    QFETCH(bool, inputs);
    QFETCH(bool, outer);
    QFETCH(QString, model);
    TubeAnalysisWindow* window = calculateAndOpen();
    auto* kinds = part<QComboBox>(window, "ExchangerKind");
    kinds->setCurrentIndex(kinds->findText(kind));
    for (const char* name : {"InletLength", "ExchangerLength", "Superheat"}) {
        QCOMPARE(part<QLineEdit>(window, name)->isEnabled(), inputs);
    }
    QCOMPARE(part<QComboBox>(window, "SuctionLine")->isEnabled(), inputs);
    QCOMPARE(part<QLineEdit>(window, "CapillaryOuter")->isEnabled(), outer);
    QCOMPARE(part<QLabel>(window, "ExchangerModel")->text(), model);
    const auto* table = part<QTableWidget>(window, "ExchangerTable");
    QCOMPARE(table->item(suggestedRow(table), 1)->text() == QStringLiteral("—"), !inputs);
}

void ExchangerTabTest::refusedInputIsNamedAndTheTableStays_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::newRow("negative inlet") << "InletLength"
                                    << "-1"
                                    << "The inlet section's length is negative or not a number.";
    QTest::newRow("words") << "ExchangerLength"
                           << "four"
                           << "The exchanger's length is not a number.";
    QTest::newRow("decimal comma") << "Superheat"
                                   << "1,5"
                                   << "The superheat is not a number.";
}

void ExchangerTabTest::refusedInputIsNamedAndTheTableStays() {
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    TubeAnalysisWindow* window = calculateAndOpen();
    const auto* table = part<QTableWidget>(window, "ExchangerTable");
    const int suggested = suggestedRow(table);
    const QString length = table->item(suggested, 1)->text();
    auto* input = part<QLineEdit>(window, qPrintable(field));
    const QString good = input->text();
    input->selectAll();
    QTest::keyClicks(input, typed);
    QVERIFY(part<QLabel>(window, "ExchangerProblem")->text().isEmpty());  // not on each key
    QTest::keyClick(input, Qt::Key_Return);
    QCOMPARE(part<QLabel>(window, "ExchangerProblem")->text(), message);
    QCOMPARE(suggestedRow(table), suggested);
    QCOMPARE(table->item(suggested, 1)->text(), length);
    QCOMPARE(part<QLabel>(window, "ExchangerModel")->text(), kLateralModel);

    input->setText(good);
    QTest::keyClick(input, Qt::Key_Return);
    QVERIFY(part<QLabel>(window, "ExchangerProblem")->text().isEmpty());
}

QTEST_MAIN(ExchangerTabTest)
#include "ExchangerTab_test.moc"
