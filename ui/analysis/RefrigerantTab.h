#pragma once

#include <memory>

#include "ui/analysis/analysis_tab.h"

namespace Ui {
class RefrigerantTab;
}

namespace capillary {

// Refrigerant: the design's refrigerant saturated between its two temperatures; a table alone.
class RefrigerantTab : public AnalysisTab {
    Q_OBJECT

  public:
    explicit RefrigerantTab(QWidget* parent = nullptr);
    ~RefrigerantTab() override;

    void showAnalysis(const TubeAnalysis& analysis) override;
    QTableWidget* table() const override;

  private:
    std::unique_ptr<Ui::RefrigerantTab> ui_;
};

}  // namespace capillary
