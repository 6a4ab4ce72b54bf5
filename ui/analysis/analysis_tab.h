#pragma once

#include <QWidget>

#include <vector>

#include "engine/analysis/tube_analysis.h"

class QSplitter;
class QTableWidget;

namespace capillary {

class ChartPanel;

// A tab of the tube analysis window: it asks the engine once for its whole view of a design and
// draws it. The window copies and saves its table and its charts.
class AnalysisTab : public QWidget {
    Q_OBJECT

  public:
    using QWidget::QWidget;

    virtual void showAnalysis(const TubeAnalysis& analysis) = 0;

    // The table Copy table and Save table take.
    virtual QTableWidget* table() const = 0;
    // The charts Save chart draws, left to right; none for a table alone.
    virtual std::vector<ChartPanel*> charts() const { return {}; }

    // The figures belong to the last calculation only: greyed until the next design.
    void setStale(bool stale);
    bool stale() const { return stale_; }

  protected:
    void resizeEvent(QResizeEvent* event) override;
    // What stands side by side on a wide tab goes one above the other on a narrow one (a small
    // screen, a large scale factor), so that the tab scrolls one way at most.
    virtual void arrangeForWidth(int available);
    void rearrange();  // for the tab's width now
    void keepSideBySide(QSplitter* splitter) { sideBySide_.push_back(splitter); }

  private:
    std::vector<QSplitter*> sideBySide_;
    bool stale_ = false;
};

}  // namespace capillary
