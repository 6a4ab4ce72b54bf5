#include "ui/analysis/TubeAnalysisWindow.h"
#include "ui_TubeAnalysisWindow.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QScreen>
#include <QTableWidget>

#include "ui/analysis/AlongTab.h"
#include "ui/analysis/BoresTab.h"
#include "ui/analysis/ExchangerTab.h"
#include "ui/analysis/OpinionTab.h"
#include "ui/analysis/RefrigerantTab.h"
#include "ui/analysis/TubesTab.h"
#include "ui/analysis/analysis_tables.h"
#include "ui/analysis/chart_export.h"
#include "ui/analysis/chart_panel.h"
#include "ui/common/complete_file.h"
#include "ui/common/qt_text.h"
#include "ui/platform/platform_services.h"

namespace capillary {
namespace {

// 1280 x 700 fits a 1366 x 768 screen with room for the desktop's own bars.
constexpr QSize kStartSize{1280, 700};

const QString kStale = QStringLiteral(
    "The main window's results were cleared: these are the figures of the last calculation, "
    "greyed until the next Calculate.");

QFont readableFont() {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(9);
    return font;
}

}  // namespace

TubeAnalysisWindow::TubeAnalysisWindow(PlatformServices& services, QWidget* parent)
    : QWidget(parent, Qt::Window),
      ui_(std::make_unique<Ui::TubeAnalysisWindow>()),
      services_(services),
      bores_(new BoresTab),
      along_(new AlongTab) {
    setFont(readableFont());
    ui_->setupUi(this);
    QFont bold = ui_->Summary->font();
    bold.setBold(true);
    ui_->Summary->setFont(bold);

    // The tabs, in their order; each scrolls its own contents beneath the tab bar when the
    // window is smaller than they are (a small screen, a large scale factor).
    const std::pair<AnalysisTab*, QString> tabs[] = {
        {bores_, QStringLiteral("&Bores")},
        {new TubesTab, QStringLiteral("&Tubes")},
        {along_, QStringLiteral("&Along the tube")},
        {new OpinionTab, QStringLiteral("&Second opinion")},
        {new RefrigerantTab, QStringLiteral("&Refrigerant")},
        {new ExchangerTab, QStringLiteral("S&uction-line heat exchanger")},
    };
    for (const auto& [tab, title] : tabs) {
        ui_->Tabs->addTab(tab, title);
        pages_.push_back(tab);
        // A table would copy only its current cell; here Ctrl+C copies the whole visible table.
        tab->table()->installEventFilter(this);
        for (ChartPanel* panel : tab->charts()) {
            connect(panel, &ChartPanel::pointedAt, ui_->ReadOut, &QLabel::setText);
        }
    }
    connect(bores_, &BoresTab::borePicked, this, [this](int index) {
        if (along_->bore() != index) along_->showBore(index, true);
    });

    connect(ui_->CmdCopy, &QPushButton::clicked, this, &TubeAnalysisWindow::copyVisibleTable);
    connect(ui_->CmdSaveTable, &QPushButton::clicked, this, &TubeAnalysisWindow::saveVisibleTable);
    connect(ui_->CmdSaveChart, &QPushButton::clicked, this, &TubeAnalysisWindow::saveVisibleChart);
    connect(ui_->Tabs, &QTabWidget::currentChanged, this, &TubeAnalysisWindow::enableExports);

    auto* copyKey = new QAction(this);
    copyKey->setShortcut(QKeySequence::Copy);
    copyKey->setShortcutContext(Qt::WindowShortcut);
    connect(copyKey, &QAction::triggered, this, &TubeAnalysisWindow::copyVisibleTable);
    addAction(copyKey);

    // Never larger than the screen, at any scale factor.
    QSize size = kStartSize;
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        size = size.boundedTo(screen->availableGeometry().size() * 0.95);
    }
    resize(size);
}

TubeAnalysisWindow::~TubeAnalysisWindow() = default;

std::optional<int> TubeAnalysisWindow::profileBore() const { return along_->bore(); }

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
    ui_->Summary->setText(designLine());
    ui_->Tabs->setEnabled(true);
    for (AnalysisTab* tab : pages_) {
        tab->setStale(false);
        tab->showAnalysis(*analysis_);
    }
    bores_->selectBore(*along_->bore());
    enableExports();
}

void TubeAnalysisWindow::markStale() {
    if (!analysis_ || stale_) return;
    stale_ = true;
    ui_->Summary->setText(designLine() + QStringLiteral(" ") + kStale);
    for (AnalysisTab* tab : pages_) tab->setStale(true);
}

AnalysisTab* TubeAnalysisWindow::visibleTab() const {
    return static_cast<AnalysisTab*>(ui_->Tabs->currentWidget());
}

// A table exports when it has rows; a tab's charts when one of them draws anything.
void TubeAnalysisWindow::enableExports() {
    const AnalysisTab* tab = visibleTab();
    const bool rows = analysis_ && tab->table()->rowCount() > 0;
    bool drawn = false;
    for (const ChartPanel* panel : tab->charts()) drawn = drawn || panel->view().drawn();
    ui_->CmdCopy->setEnabled(rows);
    ui_->CmdSaveTable->setEnabled(rows);
    ui_->CmdSaveChart->setEnabled(analysis_ && drawn);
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

void TubeAnalysisWindow::copyVisibleTable() {
    if (!ui_->CmdCopy->isEnabled()) return;
    QApplication::clipboard()->setText(tableAsTabSeparated(*visibleTab()->table(), designLine()));
}

void TubeAnalysisWindow::saveVisibleTable() {
    if (!ui_->CmdSaveTable->isEnabled()) return;
    const auto chosen = services_.chooseFileToSave(
        this, {lastTable_, QStringLiteral("CSV table (*.csv)"), QStringLiteral("csv")});
    if (!chosen) return;
    QString fileName = *chosen;
    if (QFileInfo(fileName).suffix().isEmpty()) fileName += QStringLiteral(".csv");
    lastTable_ = fileName;
    writeExport(fileName, tableAsCsv(*visibleTab()->table(), designLine()).toUtf8());
}

void TubeAnalysisWindow::saveVisibleChart() {
    if (!ui_->CmdSaveChart->isEnabled()) return;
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
    std::vector<ChartView> views;
    for (const ChartPanel* panel : visibleTab()->charts()) views.push_back(panel->view());
    const std::optional<QByteArray> picture = renderCharts(views, font(), *format, designLine());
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
