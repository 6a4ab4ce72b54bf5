#pragma once

#include <memory>

#include "ui/analysis/analysis_tab.h"

namespace Ui {
class BoresTab;
}

namespace capillary {

// Bores: the fourteen standard bores as the sizing tried them, beside their lengths; picking a
// bore asks for the flow along it.
class BoresTab : public AnalysisTab {
    Q_OBJECT

  public:
    explicit BoresTab(QWidget* parent = nullptr);
    ~BoresTab() override;

    void showAnalysis(const TubeAnalysis& analysis) override;
    QTableWidget* table() const override;
    std::vector<ChartPanel*> charts() const override;

    // Shows bore `index` (1 … 14) as the one picked, without asking for it again.
    void selectBore(int index);

  signals:
    void borePicked(int index);

  private:
    std::unique_ptr<Ui::BoresTab> ui_;
};

}  // namespace capillary
