#pragma once

#include <QWidget>

#include <memory>
#include <optional>
#include <vector>

#include "engine/analysis/tube_analysis.h"

namespace Ui {
class TubeAnalysisWindow;
}

namespace capillary {

class AlongTab;
class AnalysisTab;
class BoresTab;
class PlatformServices;

// The tube analysis window: every standard bore of the last calculated design side by side,
// the catalogue tubes at its flow, the flow along a bore by the homogeneous model, the second
// opinion on the chosen tube, the refrigerant's saturated properties between the design's
// temperatures and the catalogue with a suction-line heat exchanger, with the visible table or
// chart to copy or save, each under the design's line. It only shows; it changes no design.
class TubeAnalysisWindow : public QWidget {
    Q_OBJECT

  public:
    explicit TubeAnalysisWindow(PlatformServices& services, QWidget* parent = nullptr);
    ~TubeAnalysisWindow() override;

    // Shows a design that passed the Calculate command's checks, in the unit system it was
    // calculated in; the flow along the tube is shown for its chosen bore.
    void showDesign(const CalculatedDesign& design);

    // The main window's results were cleared (new units, another file): the figures shown
    // belong to the last calculation only, and are greyed until the next Calculate.
    void markStale();
    bool stale() const { return stale_; }

    // The bore (1 … 14) whose flow along the tube is shown; none before any design.
    std::optional<int> profileBore() const;

    // Export of what is visible: the table of the current tab, and its charts (the Refrigerant
    // tab has none), drawn at the size of a report's figure.
    void copyVisibleTable();
    void saveVisibleTable();
    void saveVisibleChart();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    AnalysisTab* visibleTab() const;
    void enableExports();
    void showProfileOf(int boreIndex);
    QString designLine() const;
    void writeExport(const QString& fileName, const QByteArray& bytes);
    void reportExportFailure(const QString& fileName, const QString& reason);

    std::unique_ptr<Ui::TubeAnalysisWindow> ui_;
    PlatformServices& services_;
    std::optional<TubeAnalysis> analysis_;
    bool stale_ = false;
    // The last table and chart saved; each save dialog starts at its own kind's last file.
    QString lastTable_;
    QString lastChart_;

    BoresTab* bores_;
    AlongTab* along_;
    std::vector<AnalysisTab*> pages_;  // in the order of the tabs
};

}  // namespace capillary
