#include "ui/main/Frmmain.h"

#include "ui_Frmmain.h"

#include <QString>

#include <string>

#include "engine/analysis/sized_design.h"
#include "engine/input/calculation_request.h"
#include "ui/analysis/TubeAnalysisWindow.h"
#include "ui/common/Mdlclear.h"
#include "ui/common/Mdlerror.h"
#include "ui/common/field_background.h"
#include "ui/common/qt_text.h"

namespace capillary {
namespace {

void writeBack(QLineEdit* field, const std::string& text) {
    if (field->text().toStdString() != text) field->setText(toQString(text));
}

}  // namespace

void Frmmain::Frmmain_Cmdcalculate_Click() {
    const CalculationRequest request =
        checkCalculationRequest(controls_.inputTexts(), session_.unit);
    // Superheat and subcooling default to "0" once their checks are reached, whatever
    // happens afterwards.
    writeBack(ui_->Txtsh, request.texts.superheat);
    writeBack(ui_->Txtsc, request.texts.subcooling);
    if (request.failure) {
        setFieldBackground(controls_.input(request.failure->field), kFieldRed);
        Mdlerror::showFailure(services_, this, request.failure->message);
        return;
    }

    lastDesignCleared_ = false;
    const SizedDesign sized = sizeDesign(request, session_.unit);
    lastDesign_ = sized.calculated;
    if (!sized.outputs) {
        // The message is shown while the previous results are still on display.
        Mdlerror::ShowNoPipeSize(services_, this);
        ClearOutputs(controls_);
        followInTheAnalysis();
        return;
    }
    const OutputTexts& out = *sized.outputs;
    ui_->Txttpd->setText(toQString(out.totalPressureDrop));
    ui_->Txtvelocity->setText(toQString(out.velocity));
    ui_->Txtel->setText(toQString(out.length));
    ui_->Adpd->setText(toQString(out.actualPressureDrop));
    ui_->Txtlinesize->setText(toQString(out.lineSize));
    ui_->Lbl13->setText(toQString(out.lineSizeCaption));
    followInTheAnalysis();
}

// The analysis window greys the last design's figures once the results they belong to are gone.
void Frmmain::resultsCleared() {
    lastDesignCleared_ = true;
    if (analysis_) analysis_->markStale();
}

// An open analysis window shows each design that passed the checks, bore found or not.
void Frmmain::followInTheAnalysis() {
    if (analysis_ && lastDesign_) analysis_->showDesign(*lastDesign_);
}

}  // namespace capillary
