#include "ui/analysis/TubeAnalysisWindow.h"

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolTip>
#include <QVBoxLayout>

#include "engine/analysis/analysis_rows.h"
#include "engine/analysis/catalogue_tubes.h"
#include "ui/analysis/analysis_charts.h"
#include "ui/analysis/analysis_tables.h"
#include "ui/analysis/chart_export.h"
#include "ui/common/complete_file.h"
#include "ui/common/qt_text.h"
#include "ui/platform/platform_services.h"

namespace capillary {
namespace {

// The room the window and a page take around their contents, pixels.
constexpr int kPageMargin = 48;

// 1280 x 700 fits a 1366 x 768 screen with room for the desktop's own bars.
constexpr QSize kStartSize{1280, 700};

const QString kNoDesign = QStringLiteral(
    "Press Calculate in the main window: its design, with every bore and the flow along the "
    "tube, is shown here.");

// What each method takes for granted, in one plain sentence each.
const QString kSizingAssumes = QStringLiteral(
    "Sizing model: four equal temperature steps, each flashing vapour only from its own "
    "liquid, with friction alone taking the pressure drop.");
const QString kHomogeneousAssumes = QStringLiteral(
    "Homogeneous model: liquid and vapour in equilibrium moving at one velocity; friction and "
    "acceleration take the pressure drop, and the flow chokes where acceleration alone would.");
const QString kChartAssumes = QStringLiteral(
    "ASHRAE chart: the handbook's curve fits of measured R22 tubes, straight, with a subcooled "
    "inlet and choked flow; the evaporating temperature plays no part.");
const QString kOpinionHint = QStringLiteral(
    "The tube the sizing chose, as each method sees it at the design's flow per circuit.");
const QString kNoTubeToWeigh = QStringLiteral(
    "No standard bore meets the limit, so there is no sized tube to weigh; the Bores tab shows "
    "how near each one comes.");
const QString kChartAbsent = QStringLiteral(
    "ASHRAE chart: its curve fits hold for R22 only, so it gives no figure for this "
    "refrigerant.");

const QString kStale = QStringLiteral(
    "The main window's results were cleared: these are the figures of the last calculation, "
    "greyed until the next Calculate.");

QFont readableFont() {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(9);
    return font;
}

QTableWidget* newTable(const char* name) {
    auto* table = new QTableWidget;
    table->setObjectName(QString::fromLatin1(name));
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setWordWrap(false);
    table->horizontalHeader()->setStretchLastSection(true);
    return table;
}

QLabel* sentence(const QString& text, const char* name) {
    auto* label = new QLabel(text);
    label->setObjectName(QString::fromLatin1(name));
    label->setWordWrap(true);
    return label;
}

// Columns as wide as their contents and headings; rows as high as theirs.
void fitTable(QTableWidget& table) {
    table.resizeColumnsToContents();
    table.resizeRowsToContents();
}

// A table at least as wide as its columns, so that a splitter never cuts one.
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

// A table's height for `rows` rows of its own, from size hints, as the window may not have
// been shown yet.
int heightForRows(const QTableWidget& table, int rows) {
    const int row = table.verticalHeader()->defaultSectionSize();
    return table.horizontalHeader()->sizeHint().height() + rows * row + 2 * table.frameWidth() +
           table.horizontalScrollBar()->sizeHint().height();
}

// A chart view whose points show their figures when the pointer rests near them, in a tooltip
// and in the window's read-out line.
class ReadOutView : public QChartView {
  public:
    explicit ReadOutView(QLabel* line) : line_(line) { viewport()->setMouseTracking(true); }

  protected:
    void mouseMoveEvent(QMouseEvent* event) override {
        QChartView::mouseMoveEvent(event);

        const QString text =
            chart() ? readOutAt(*chart(), chart()->mapFromScene(mapToScene(event->pos())))
                    : QString();
        line_->setText(text);
        if (text.isEmpty()) {
            QToolTip::hideText();
        } else {
            QToolTip::showText(event->globalPosition().toPoint(), text, this);
        }
    }
    void leaveEvent(QEvent* event) override {
        QChartView::leaveEvent(event);
        line_->clear();
    }

  private:
    QLabel* line_;
};

}  // namespace

TubeAnalysisWindow::ChartPanel TubeAnalysisWindow::newChartPanel(const char* name) {
    ChartPanel panel;
    panel.widget = new QWidget;
    panel.widget->setObjectName(QString::fromLatin1(name) + QStringLiteral("Panel"));
    panel.view = new ReadOutView(readOut_);
    panel.view->setObjectName(QString::fromLatin1(name));
    panel.view->setRenderHint(QPainter::Antialiasing);
    panel.view->setMinimumSize(260, 210);
    panel.legend = new QLabel;
    panel.legend->setObjectName(QString::fromLatin1(name) + QStringLiteral("Legend"));
    panel.legend->setWordWrap(true);
    panel.legend->setTextFormat(Qt::RichText);
    auto* layout = new QVBoxLayout(panel.widget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(panel.view, 1);
    layout->addWidget(panel.legend);
    return panel;
}

// A new chart in the panel, its legend beneath; the view owns the chart and lets the old go.
void TubeAnalysisWindow::showChart(const ChartPanel& panel, QChart* chart) {
    QChart* old = panel.view->chart();
    panel.view->setChart(chart);
    delete old;
    panel.legend->setText(legendText(*chart));
    chart->setOpacity(stale_ ? 0.45 : 1.0);
}

TubeAnalysisWindow::TubeAnalysisWindow(PlatformServices& services, QWidget* parent)
    : QWidget(parent, Qt::Window), services_(services) {
    setObjectName(QStringLiteral("TubeAnalysis"));
    setWindowTitle(QStringLiteral("Tube analysis"));
    setFont(readableFont());

    summary_ = sentence(kNoDesign, "Summary");
    readOut_ = new QLabel;
    readOut_->setObjectName(QStringLiteral("ReadOut"));
    readOut_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont bold = summary_->font();
    bold.setBold(true);
    summary_->setFont(bold);

    tabs_ = new QTabWidget;
    tabs_->setObjectName(QStringLiteral("Tabs"));
    tabs_->addTab(makeBoresTab(), QStringLiteral("&Bores"));
    tabs_->addTab(makeTubesTab(), QStringLiteral("&Tubes"));
    tabs_->addTab(makeAlongTab(), QStringLiteral("&Along the tube"));
    tabs_->addTab(makeOpinionTab(), QStringLiteral("&Second opinion"));
    tabs_->addTab(makeRefrigerantTab(), QStringLiteral("&Refrigerant"));
    tabs_->setEnabled(false);

    copyTable_ = new QPushButton(QStringLiteral("&Copy table"));
    copyTable_->setObjectName(QStringLiteral("CmdCopy"));
    saveTable_ = new QPushButton(QStringLiteral("Save table as CS&V…"));
    saveTable_->setObjectName(QStringLiteral("CmdSaveTable"));
    saveChart_ = new QPushButton(QStringLiteral("Save c&hart as PNG or SVG…"));
    saveChart_->setObjectName(QStringLiteral("CmdSaveChart"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(copyTable_);
    buttons->addWidget(saveTable_);
    buttons->addWidget(saveChart_);
    buttons->addWidget(readOut_, 1);
    connect(copyTable_, &QPushButton::clicked, this, &TubeAnalysisWindow::copyVisibleTable);
    connect(saveTable_, &QPushButton::clicked, this, &TubeAnalysisWindow::saveVisibleTable);
    connect(saveChart_, &QPushButton::clicked, this, &TubeAnalysisWindow::saveVisibleChart);
    for (QPushButton* button : {copyTable_, saveTable_, saveChart_}) button->setEnabled(false);
    connect(tabs_, &QTabWidget::currentChanged, this, &TubeAnalysisWindow::enableExports);

    auto* copyKey = new QAction(this);
    copyKey->setShortcut(QKeySequence::Copy);
    copyKey->setShortcutContext(Qt::WindowShortcut);
    connect(copyKey, &QAction::triggered, this, &TubeAnalysisWindow::copyVisibleTable);
    addAction(copyKey);

    // A table would copy only its current cell; here Ctrl+C copies the whole visible table.
    for (QTableWidget* table :
         {boreTable_, tubeTable_, stepTable_, opinionTable_, refrigerantTable_}) {
        table->installEventFilter(this);
    }

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(summary_);
    // On a screen too small for the tabs at their least (a large scale factor), they scroll
    // rather than push the window past the screen.
    pages_ = new QScrollArea;
    auto* pages = pages_;
    pages->setObjectName(QStringLiteral("Pages"));
    pages->setWidgetResizable(true);
    pages->setFrameShape(QFrame::NoFrame);
    pages->setWidget(tabs_);
    layout->addWidget(pages, 1);
    layout->addLayout(buttons);
    // Never larger than the screen, at any scale factor.
    QSize size = kStartSize;
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        size = size.boundedTo(screen->availableGeometry().size() * 0.95);
    }
    resize(size);
}

QWidget* TubeAnalysisWindow::makeBoresTab() {
    boreTable_ = newTable("BoreTable");
    boreChart_ = newChartPanel("BoreChart");
    // Picking a bore in the table, by mouse or by keyboard, shows the flow along that bore.
    connect(boreTable_, &QTableWidget::currentCellChanged, this, [this](int row) {
        if (row >= 0 && profileBore_ != row + 1) showProfileOf(row + 1, true);
    });
    auto* splitter = new QSplitter(Qt::Horizontal);
    sideBySide_.push_back(splitter);
    splitter->addWidget(boreTable_);
    splitter->addWidget(boreChart_.widget);
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    boresPage_ = new QWidget;
    auto* layout = new QVBoxLayout(boresPage_);
    layout->addWidget(sentence(QStringLiteral("Every standard bore at the design's flow, as the "
                                              "sizing tried them; click a bore to see the flow "
                                              "along it."),
                               "BoresHint"));
    layout->addWidget(splitter, 1);
    return boresPage_;
}

QWidget* TubeAnalysisWindow::makeTubesTab() {
    tolerance_ = new QDoubleSpinBox;
    tolerance_->setObjectName(QStringLiteral("BoreTolerance"));
    tolerance_->setPrefix(QStringLiteral("± "));
    tolerance_->setToolTip(QStringLiteral(
        "Bore tolerance: how far a tube's inside diameter may lie from its catalogue bore; the "
        "band holds the lengths at the bore less and plus it."));
    auto* label = new QLabel(QStringLiteral("Bore &tolerance:"));
    label->setBuddy(tolerance_);
    tubeTable_ = newTable("TubeTable");
    tubeChart_ = newChartPanel("TubeChart");
    suggestion_ = sentence(QString(), "Suggestion");
    QFont bold = suggestion_->font();
    bold.setBold(true);
    suggestion_->setFont(bold);
    connect(tolerance_, &QDoubleSpinBox::valueChanged, this, [this] { showCatalogue(); });
    auto* setting = new QHBoxLayout;
    setting->addWidget(sentence(QStringLiteral("Every catalogue bore at the design's flow per "
                                               "circuit, by the homogeneous model."),
                                "TubesHint"),
                       1);
    setting->addWidget(label);
    setting->addWidget(tolerance_);
    auto* splitter = new QSplitter(Qt::Horizontal);
    sideBySide_.push_back(splitter);
    splitter->addWidget(tubeTable_);
    splitter->addWidget(tubeChart_.widget);
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    tubesPage_ = new QWidget;
    auto* layout = new QVBoxLayout(tubesPage_);
    layout->addLayout(setting);
    layout->addWidget(suggestion_);
    layout->addWidget(splitter, 1);
    return tubesPage_;
}

QWidget* TubeAnalysisWindow::makeAlongTab() {
    profileTitle_ = sentence(QString(), "ProfileTitle");
    pressureChart_ = newChartPanel("PressureChart");
    qualityChart_ = newChartPanel("QualityChart");
    profileCharts_ = new QWidget;
    profileCharts_->setObjectName(QStringLiteral("ProfileCharts"));
    auto* charts = new QHBoxLayout(profileCharts_);
    profileChartsLayout_ = charts;
    charts->setContentsMargins(0, 0, 0, 0);
    charts->addWidget(pressureChart_.widget);
    charts->addWidget(qualityChart_.widget);
    stepTable_ = newTable("StepTable");
    // At least eight steps in view, at any scale factor.
    stepTable_->setMinimumHeight(heightForRows(*stepTable_, 8));
    auto* splitter = new QSplitter(Qt::Vertical);
    splitter->addWidget(profileCharts_);
    splitter->addWidget(stepTable_);
    splitter->setChildrenCollapsible(false);
    splitter->setSizes({380, 200});
    alongPage_ = new QWidget;
    auto* layout = new QVBoxLayout(alongPage_);
    layout->addWidget(profileTitle_);
    layout->addWidget(splitter, 1);
    return alongPage_;
}

QWidget* TubeAnalysisWindow::makeOpinionTab() {
    opinionTable_ = newTable("OpinionTable");
    opinionTable_->setSelectionMode(QAbstractItemView::NoSelection);
    opinionTable_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    opinionTable_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    opinionReasons_ = sentence(QString(), "OpinionReasons");
    opinionChart_ = newChartPanel("OpinionChart");
    chartAssumption_ = sentence(kChartAssumes, "ChartAssumes");
    opinionHint_ = sentence(kOpinionHint, "OpinionHint");
    auto* left = new QWidget;
    auto* column = new QVBoxLayout(left);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(opinionHint_);
    column->addWidget(opinionTable_);
    column->addWidget(opinionReasons_);
    column->addWidget(sentence(kSizingAssumes, "SizingAssumes"));
    column->addWidget(sentence(kHomogeneousAssumes, "HomogeneousAssumes"));
    column->addWidget(chartAssumption_);
    column->addStretch();
    auto* splitter = new QSplitter(Qt::Horizontal);
    sideBySide_.push_back(splitter);
    splitter->addWidget(left);
    splitter->addWidget(opinionChart_.widget);
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 1);
    opinionPage_ = new QWidget;
    auto* layout = new QVBoxLayout(opinionPage_);
    layout->addWidget(splitter, 1);
    return opinionPage_;
}

QWidget* TubeAnalysisWindow::makeRefrigerantTab() {
    refrigerantSource_ = sentence(QString(), "RefrigerantSource");
    refrigerantTable_ = newTable("RefrigerantTable");
    refrigerantPage_ = new QWidget;
    auto* layout = new QVBoxLayout(refrigerantPage_);
    layout->addWidget(refrigerantSource_);
    layout->addWidget(refrigerantTable_, 1);
    return refrigerantPage_;
}

QString TubeAnalysisWindow::designLine() const {
    if (!analysis_) return QString();
    const TubeAnalysis& a = *analysis_;
    const QString outcome =
        a.chosenIndex
            ? QStringLiteral("line size %1 in").arg(toQString(a.bore(*a.chosenIndex).bore.label))
            : QStringLiteral("no standard bore meets the limit");
    return QStringLiteral("%1: %2.").arg(toQString(designSummary(a.calculated)), outcome);
}

void TubeAnalysisWindow::showDesign(const CalculatedDesign& design) {
    analysis_ = analyseTube(design);
    stale_ = false;
    const TubeAnalysis& a = *analysis_;
    summary_->setText(designLine());
    tabs_->setEnabled(true);
    for (QWidget* page : {boresPage_, tubesPage_, alongPage_, opinionPage_, refrigerantPage_}) {
        page->setEnabled(true);
    }
    enableExports();

    {
        const QSignalBlocker refilling(boreTable_);  // the profile follows below, once
        fillBoreTable(*boreTable_, a);
    }
    fitTable(*boreTable_);
    keepColumnsWhole(*boreTable_);
    showChart(boreChart_, makeBoreChart(a));

    {
        const ToleranceSetting setting =
            toleranceSetting(defaultBoreToleranceIn(design.unit), design.unit);
        const QSignalBlocker resetting(tolerance_);
        tolerance_->setSuffix(QStringLiteral(" ") + toQString(setting.unit));
        tolerance_->setDecimals(setting.decimals);
        tolerance_->setSingleStep(setting.step);
        tolerance_->setRange(0, toleranceSetting(kMaxBoreToleranceIn, design.unit).value);
        tolerance_->setValue(setting.value);
    }
    showCatalogue();
    showOpinion();
    showRefrigerant();
    // Without a chosen bore the widest is shown, as the one nearest to meeting the limit.
    showProfileOf(a.chosenIndex.value_or(kBoreCount), false);
    arrangeForWidth();  // the tables' widths may have changed
}

void TubeAnalysisWindow::markStale() {
    if (!analysis_ || stale_) return;
    stale_ = true;
    summary_->setText(designLine() + QStringLiteral(" ") + kStale);
    for (QWidget* page : {boresPage_, tubesPage_, alongPage_, opinionPage_, refrigerantPage_}) {
        page->setEnabled(false);
    }
    for (const ChartPanel* panel :
         {&boreChart_, &tubeChart_, &pressureChart_, &qualityChart_, &opinionChart_}) {
        if (QChart* chart = panel->view->chart()) chart->setOpacity(0.45);
    }
}

void TubeAnalysisWindow::showCatalogue() {
    if (!analysis_) return;
    const TubeAnalysis& a = *analysis_;
    const UnitSystem unit = a.calculated.unit;
    const CatalogueTubes tubes = catalogueTubes(a, toleranceInches(tolerance_->value(), unit));
    fillCatalogueTable(*tubeTable_, tubes, unit);
    fitTable(*tubeTable_);
    keepColumnsWhole(*tubeTable_);
    suggestion_->setText(toQString(tubes.suggestionReason));
    showChart(tubeChart_, makeCatalogueChart(tubes, unit));
}

void TubeAnalysisWindow::showOpinion() {
    const TubeAnalysis& a = *analysis_;
    const OpinionTexts texts = opinionTexts(a);
    fillOpinionTable(*opinionTable_, texts);
    fitTable(*opinionTable_);
    keepColumnsWhole(*opinionTable_);
    opinionHint_->setText(a.chosenIndex ? kOpinionHint : kNoTubeToWeigh);
    QStringList reasons;
    for (const std::string& reason : texts.reasons) reasons << toQString(reason);
    opinionReasons_->setText(reasons.join(QLatin1Char(' ')));
    opinionReasons_->setVisible(!reasons.isEmpty());
    // As high as its rows, so the sentences on the methods stand right beneath it.
    int height =
        opinionTable_->horizontalHeader()->sizeHint().height() + 2 * opinionTable_->frameWidth();
    for (int row = 0; row < opinionTable_->rowCount(); ++row) {
        height += opinionTable_->rowHeight(row);
    }
    opinionTable_->setFixedHeight(height);
    chartAssumption_->setText(a.calculated.refrigerant == kChartRefrigerant ? kChartAssumes
                                                                            : kChartAbsent);
    if (a.chosenIndex) {
        showChart(opinionChart_, makeOpinionChart(a, opinionCurves(a)));
    } else {
        showChart(opinionChart_, makeEmptyChart(QStringLiteral("No sized tube to weigh")));
    }
}

void TubeAnalysisWindow::showRefrigerant() {
    const CalculatedDesign& design = analysis_->calculated;
    const RefrigerantTableTexts texts = refrigerantTableTexts(design);
    refrigerantSource_->setText(toQString(texts.sourceLine));
    fillRefrigerantTable(*refrigerantTable_, texts, design.unit);
    fitTable(*refrigerantTable_);
    refrigerantTable_->scrollToTop();
}

// The tables export once there is a design; a chart wherever the tab has one.
void TubeAnalysisWindow::enableExports() {
    const bool shown = analysis_.has_value();
    copyTable_->setEnabled(shown);
    saveTable_->setEnabled(shown);
    saveChart_->setEnabled(shown && visibleCharts() != nullptr);
}

void TubeAnalysisWindow::showProfileOf(int boreIndex, bool picked) {
    if (!analysis_) return;
    profileBore_ = boreIndex;
    const TubeAnalysis& a = *analysis_;
    const UnitSystem unit = a.calculated.unit;
    const double sizedFt = a.bore(boreIndex).lengthFt;
    const Result<HomogeneousFlow> flow = flowAlongBore(a, boreIndex);
    profileTitle_->setText(toQString(profileSentence(a, boreIndex, picked, flow)));
    if (flow) {
        showChart(pressureChart_, makePressureChart(*flow, sizedFt, unit));
        showChart(qualityChart_, makeQualityChart(*flow, sizedFt, unit));
    } else {
        showChart(pressureChart_, makeEmptyChart(QStringLiteral("No flow to show")));
        showChart(qualityChart_, makeEmptyChart(QStringLiteral("No flow to show")));
    }
    fillStepTable(*stepTable_, flow, sizedFt, unit);
    fitTable(*stepTable_);
    stepTable_->scrollToTop();  // each bore's steps start at the inlet
    const QSignalBlocker picking(boreTable_);
    boreTable_->selectRow(boreIndex - 1);
}

// What stands side by side on a wide window goes one above the other on a narrow one (a small
// screen, a large scale factor), so that the pages scroll one way at most.
void TubeAnalysisWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    arrangeForWidth();
}

void TubeAnalysisWindow::arrangeForWidth() {
    const int available = width() - 2 * kPageMargin;
    for (QSplitter* splitter : sideBySide_) {
        int needed = splitter->handleWidth();
        for (int i = 0; i < splitter->count(); ++i) {
            const QWidget* side = splitter->widget(i);
            needed += std::max(side->minimumWidth(), side->minimumSizeHint().width());
        }
        splitter->setOrientation(available >= needed ? Qt::Horizontal : Qt::Vertical);
    }
    int charts = 0;
    for (const ChartPanel* panel : {&pressureChart_, &qualityChart_}) {
        charts += panel->view->minimumWidth();
    }
    profileChartsLayout_->setDirection(available >= charts + kPageMargin ? QBoxLayout::LeftToRight
                                                                         : QBoxLayout::TopToBottom);
}

bool TubeAnalysisWindow::eventFilter(QObject* watched, QEvent* event) {
    const bool copyKey =
        (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy);
    if (!copyKey) return QWidget::eventFilter(watched, event);
    event->accept();
    if (event->type() == QEvent::KeyPress) copyVisibleTable();
    return true;
}

QTableWidget* TubeAnalysisWindow::visibleTable() const {
    QWidget* page = tabs_->currentWidget();
    if (page == tubesPage_) return tubeTable_;
    if (page == alongPage_) return stepTable_;
    if (page == opinionPage_) return opinionTable_;
    if (page == refrigerantPage_) return refrigerantTable_;
    return boreTable_;
}

QWidget* TubeAnalysisWindow::visibleCharts() const {
    QWidget* page = tabs_->currentWidget();
    if (page == tubesPage_) return tubeChart_.widget;
    if (page == alongPage_) return profileCharts_;
    if (page == opinionPage_) return opinionChart_.widget;
    if (page == refrigerantPage_) return nullptr;  // a table alone
    return boreChart_.widget;
}

void TubeAnalysisWindow::copyVisibleTable() {
    if (!analysis_) return;
    QApplication::clipboard()->setText(tableAsTabSeparated(*visibleTable(), designLine()));
}

void TubeAnalysisWindow::saveVisibleTable() {
    if (!analysis_) return;
    const auto chosen = services_.chooseFileToSave(
        this, {lastTable_, QStringLiteral("CSV table (*.csv)"), QStringLiteral("csv")});
    if (!chosen) return;
    QString fileName = *chosen;
    if (QFileInfo(fileName).suffix().isEmpty()) fileName += QStringLiteral(".csv");
    lastTable_ = fileName;
    writeExport(fileName, tableAsCsv(*visibleTable(), designLine()).toUtf8());
}

void TubeAnalysisWindow::saveVisibleChart() {
    if (!analysis_ || !visibleCharts()) return;
    const auto chosen = services_.chooseFileToSave(
        this, {lastChart_, QStringLiteral("PNG image (*.png);;SVG drawing (*.svg)"),
               QStringLiteral("png")});
    if (!chosen) return;
    const QString fileName = withPictureSuffix(*chosen);
    lastChart_ = fileName;
    const std::optional<QByteArray> format = pictureFormatOf(fileName);
    if (!format) {
        reportExportFailure(fileName,
                            QStringLiteral(".%1 is not a picture format; save the chart as "
                                           ".png or .svg")
                                .arg(QFileInfo(fileName).suffix()));
        return;
    }
    const std::optional<QByteArray> picture =
        renderPicture(*visibleCharts(), *format, designLine());
    if (!picture) {
        reportExportFailure(fileName, QStringLiteral("the chart could not be drawn"));
        return;
    }
    writeExport(fileName, *picture);
}

void TubeAnalysisWindow::writeExport(const QString& fileName, const QByteArray& bytes) {
    if (const std::optional<QString> failure = writeCompleteFile(fileName, bytes)) {
        reportExportFailure(fileName, *failure);
    }
}

// A box with OK alone: there is nothing to retry that saving again would not do.
void TubeAnalysisWindow::reportExportFailure(const QString& fileName, const QString& reason) {
    services_.showMessage(
        this, MessageRequest{
                  windowTitle(),
                  QStringLiteral("Cannot save %1: %2.").arg(QFileInfo(fileName).fileName(), reason),
                  QMessageBox::Warning, QMessageBox::Ok});
}

}  // namespace capillary
