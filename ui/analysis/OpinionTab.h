#pragma once

#include <memory>

#include "ui/analysis/analysis_tab.h"

namespace Ui {
class OpinionTab;
}

namespace capillary {

// Second opinion: the sized tube by each method, the reason for every figure a method cannot
// give, what each method assumes, and the flow the sized bore passes against its length.
class OpinionTab : public AnalysisTab {
    Q_OBJECT

  public:
    explicit OpinionTab(QWidget* parent = nullptr);
    ~OpinionTab() override;

    void showAnalysis(const TubeAnalysis& analysis) override;
    QTableWidget* table() const override;
    std::vector<ChartPanel*> charts() const override;

  private:
    std::unique_ptr<Ui::OpinionTab> ui_;
};

}  // namespace capillary
