#pragma once

#include <QWidget>

#include <optional>
#include <vector>

#include "engine/analysis/tube_analysis.h"

class QBoxLayout;
class QChart;
class QChartView;
class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QScrollArea;
class QSplitter;
class QTabWidget;
class QTableWidget;

namespace capillary {

class PlatformServices;

// The tube analysis window: every standard bore of the last calculated design side by side,
// the catalogue tubes at its flow, the flow along a bore by the homogeneous model, the second
// opinion on the chosen tube and the refrigerant's saturated properties between the design's
// temperatures, with the visible table or chart to copy or save, each under the design's line. It
// only shows; it changes no design.
class TubeAnalysisWindow : public QWidget {
    Q_OBJECT

  public:
    explicit TubeAnalysisWindow(PlatformServices& services, QWidget* parent = nullptr);

    // Shows a design that passed the Calculate command's checks, in the unit system it was
    // calculated in; the flow along the tube is shown for its chosen bore.
    void showDesign(const CalculatedDesign& design);

    // The main window's results were cleared (new units, another file): the figures shown
    // belong to the last calculation only, and are greyed until the next Calculate.
    void markStale();
    bool stale() const { return stale_; }

    // The bore (1 … 14) whose flow along the tube is shown; none before any design.
    std::optional<int> profileBore() const { return profileBore_; }

    // Export of what is visible: the table of the current tab, and its chart (the Refrigerant
    // tab has none).
    void copyVisibleTable();
    void saveVisibleTable();
    void saveVisibleChart();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    // A chart with its legend wrapped beneath it.
    struct ChartPanel {
        QWidget* widget = nullptr;
        QChartView* view = nullptr;
        QLabel* legend = nullptr;
    };
    ChartPanel newChartPanel(const char* name);
    void showChart(const ChartPanel& panel, QChart* chart);

    QWidget* makeBoresTab();
    QWidget* makeTubesTab();
    QWidget* makeAlongTab();
    QWidget* makeOpinionTab();
    QWidget* makeRefrigerantTab();
    void arrangeForWidth();
    void showProfileOf(int boreIndex, bool picked);
    void showCatalogue();
    void showOpinion();
    void showRefrigerant();
    void enableExports();
    QTableWidget* visibleTable() const;
    QWidget* visibleCharts() const;
    QString designLine() const;
    void writeExport(const QString& fileName, const QByteArray& bytes);
    void reportExportFailure(const QString& fileName, const QString& reason);

    PlatformServices& services_;
    std::optional<TubeAnalysis> analysis_;
    std::optional<int> profileBore_;
    bool stale_ = false;
    // The last table and chart saved; each save dialog starts at its own kind's last file.
    QString lastTable_;
    QString lastChart_;

    QScrollArea* pages_ = nullptr;
    std::vector<QSplitter*> sideBySide_;  // table and chart, or two columns, side by side
    QBoxLayout* profileChartsLayout_ = nullptr;
    QLabel* summary_ = nullptr;
    QLabel* readOut_ = nullptr;  // the figures of the chart point under the pointer
    QTabWidget* tabs_ = nullptr;
    QPushButton* copyTable_ = nullptr;
    QPushButton* saveTable_ = nullptr;
    QPushButton* saveChart_ = nullptr;
    QWidget* boresPage_ = nullptr;
    QTableWidget* boreTable_ = nullptr;
    ChartPanel boreChart_;
    QWidget* tubesPage_ = nullptr;
    QDoubleSpinBox* tolerance_ = nullptr;
    QTableWidget* tubeTable_ = nullptr;
    ChartPanel tubeChart_;
    QLabel* suggestion_ = nullptr;
    QWidget* alongPage_ = nullptr;
    QLabel* profileTitle_ = nullptr;
    QWidget* profileCharts_ = nullptr;
    ChartPanel pressureChart_;
    ChartPanel qualityChart_;
    QTableWidget* stepTable_ = nullptr;
    QWidget* opinionPage_ = nullptr;
    QLabel* opinionHint_ = nullptr;
    QTableWidget* opinionTable_ = nullptr;
    QLabel* opinionReasons_ = nullptr;
    ChartPanel opinionChart_;
    QLabel* chartAssumption_ = nullptr;
    QWidget* refrigerantPage_ = nullptr;
    QLabel* refrigerantSource_ = nullptr;
    QTableWidget* refrigerantTable_ = nullptr;
};

}  // namespace capillary
