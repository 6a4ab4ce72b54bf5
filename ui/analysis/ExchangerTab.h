#pragma once

#include <memory>
#include <optional>

#include "engine/input/exchanger_choices.h"
#include "ui/analysis/analysis_tab.h"

namespace Ui {
class ExchangerTab;
}

namespace capillary {

// Suction-line heat exchanger: the exchanger's inputs in the design's units, starting from the
// domestic exchanger; every catalogue bore with the exchanger beside its adiabatic length, the
// suggestion, and both streams along the exchanger for the suggested tube. An input the engine
// refuses is named beside the inputs and the last good figures stay.
class ExchangerTab : public AnalysisTab {
    Q_OBJECT

  public:
    explicit ExchangerTab(QWidget* parent = nullptr);
    ~ExchangerTab() override;

    void showAnalysis(const TubeAnalysis& analysis) override;
    QTableWidget* table() const override;
    std::vector<ChartPanel*> charts() const override;

  private:
    void showExchanger(bool newDesign);
    void enableInputs();
    void fillInputs(UnitSystem unit);

    std::optional<TubeAnalysis> analysis_;
    std::unique_ptr<Ui::ExchangerTab> ui_;
};

}  // namespace capillary
