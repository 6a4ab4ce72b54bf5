#pragma once

#include <memory>
#include <optional>

#include "ui/analysis/analysis_tab.h"

namespace Ui {
class TubesTab;
}

namespace capillary {

// Tubes: every catalogue bore at the design's flow per circuit, with the band of the bore
// tolerance (a setting of the tab, in the design's units) and the suggested tube.
class TubesTab : public AnalysisTab {
    Q_OBJECT

  public:
    explicit TubesTab(QWidget* parent = nullptr);
    ~TubesTab() override;

    void showAnalysis(const TubeAnalysis& analysis) override;
    QTableWidget* table() const override;
    std::vector<ChartPanel*> charts() const override;

  private:
    void showTubes();

    std::optional<TubeAnalysis> analysis_;
    std::unique_ptr<Ui::TubesTab> ui_;
};

}  // namespace capillary
