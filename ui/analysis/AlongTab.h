#pragma once

#include <memory>
#include <optional>

#include "ui/analysis/analysis_tab.h"

namespace Ui {
class AlongTab;
}

namespace capillary {

// Along the tube: the homogeneous march along one bore, its two charts above its steps.
class AlongTab : public AnalysisTab {
    Q_OBJECT

  public:
    explicit AlongTab(QWidget* parent = nullptr);
    ~AlongTab() override;

    void showAnalysis(const TubeAnalysis& analysis) override;
    QTableWidget* table() const override;
    std::vector<ChartPanel*> charts() const override;

    // The march along bore `index` (1 … 14) of the design shown, `picked` by the engineer.
    void showBore(int index, bool picked);
    // The bore shown; none before any design.
    std::optional<int> bore() const { return bore_; }

  protected:
    void arrangeForWidth(int available) override;

  private:
    std::optional<TubeAnalysis> analysis_;
    std::optional<int> bore_;
    std::unique_ptr<Ui::AlongTab> ui_;
};

}  // namespace capillary
