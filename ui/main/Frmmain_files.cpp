#include "ui/main/Frmmain.h"

#include "ui_Frmmain.h"

#include <QFile>
#include <QFileInfo>
#include <QLabel>

#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/numeric_text.h"
#include "engine/input/unit_switch.h"
#include "io/project_design.h"
#include "io/project_file_reader.h"
#include "io/project_file_writer.h"
#include "ui/common/Mdlclear.h"
#include "ui/common/Mdlerror.h"
#include "ui/common/complete_file.h"
#include "ui/common/qt_text.h"
#include "ui/platform/platform_services.h"
#include "ui/units/unit_relabelling.h"

namespace capillary {
namespace {

const QString kProjectFilter = QStringLiteral("tolmerk capillary tube design(*.cqz)");

std::optional<std::string> toStd(const std::optional<QString>& text) {
    if (!text) return std::nullopt;
    return text->toStdString();
}

std::optional<QString> toOptionalQString(const std::optional<std::string>& text) {
    if (!text) return std::nullopt;
    return toQString(*text);
}

// The captions a project file keeps, with the labels that show them.
struct SavedCaption {
    std::string ProjectCaptions::*saved;
    QLabel* FrmmainControls::*label;
};
constexpr SavedCaption kSavedCaptions[] = {
    {&ProjectCaptions::Lbl2, &FrmmainControls::Lbl2},
    {&ProjectCaptions::Lbl3, &FrmmainControls::Lbl3},
    {&ProjectCaptions::Lbl4, &FrmmainControls::Lbl4},
    {&ProjectCaptions::Lbl5, &FrmmainControls::Lbl5},
    {&ProjectCaptions::Lbl6, &FrmmainControls::Lbl6},
    {&ProjectCaptions::Lbl7, &FrmmainControls::Lbl7},
    {&ProjectCaptions::Lbl9, &FrmmainControls::Lbl9},
    {&ProjectCaptions::Lbl15, &FrmmainControls::Lbl15},
    {&ProjectCaptions::Lbl17, &FrmmainControls::Lbl17},
    {&ProjectCaptions::Lbl19, &FrmmainControls::Lbl19},
};

// A name typed without an extension is meant as a project file; with ".cqz" the open dialog's
// filter and the desktop's file type find it again.
QString withProjectSuffix(const QString& fileName) {
    if (!QFileInfo(fileName).suffix().isEmpty()) return fileName;
    return fileName + QStringLiteral(".cqz");
}

}  // namespace

void Frmmain::Frmmain_save_Click() {
    const auto fileName =
        services_.chooseFileToSave(this, {lastFileName_, kProjectFilter, QStringLiteral("cqz")});
    if (fileName) saveProjectFile(withProjectSuffix(*fileName));
}

void Frmmain::Frmmain_open_Click() {
    const auto fileName = services_.chooseFileToOpen(this, {lastFileName_, kProjectFilter, {}});
    if (fileName) openProjectFile(*fileName);
}

bool Frmmain::saveProjectFile(const QString& fileName) {
    lastFileName_ = fileName;
    const std::string bytes = projectFileBytes(currentProjectRecord());
    const std::optional<QString> failure = writeCompleteFile(fileName, bytes);
    if (failure) {
        Mdlerror::showMessage(
            services_, this,
            QStringLiteral("Cannot save %1: %2.").arg(QFileInfo(fileName).fileName(), *failure));
    }
    return !failure;
}

bool Frmmain::openProjectFile(const QString& fileName) {
    lastFileName_ = fileName;
    const ProjectReadResult read =
        readProjectFile(std::filesystem::path(QFile::encodeName(fileName).toStdString()));
    if (!read.ok()) {
        const std::string name = QFileInfo(fileName).fileName().toStdString();
        Mdlerror::showMessage(services_, this, toQString(openFailureMessage(name, read.reason)));
        return false;
    }
    applyProjectRecord(*read.record);
    return true;
}

ProjectRecord Frmmain::currentProjectRecord() const {
    ProjectRecord r;
    r.inputs = controls_.inputTexts();
    r.customer = toStd(session_.customer);
    r.project = toStd(session_.project);
    r.note = session_.note.toStdString();
    for (const SavedCaption& caption : kSavedCaptions) {
        r.captions.*caption.saved = (controls_.*caption.label)->text().toStdString();
    }
    r.history = static_cast<int>(session_.history);
    r.unit = static_cast<int>(session_.unit);
    return r;
}

// Applies a checked design in the order the window has always opened files: inputs, heading,
// captions, cleared results, the unit system, then the pressure drop and the relabelling.
void Frmmain::applyProjectRecord(const ProjectRecord& r) {
    if (r.inputs.refrigerant.empty()) {
        ui_->Cmbrt->setCurrentIndex(-1);
    } else {
        ui_->Cmbrt->setCurrentIndex(
            ui_->Cmbrt->findText(toQString(r.inputs.refrigerant), Qt::MatchExactly));
        Frmmain_Cmbrt_Click();  // selecting a refrigerant, by hand or by file, clears its red
    }
    for (const InputFieldInfo& info : kInputFields) {
        if (info.field == InputField::Cmbrt) continue;  // chosen from its list above
        controls_.setInputText(info.field, toQString(r.inputs.*info.text));
    }

    session_.customer = toOptionalQString(r.customer);
    session_.project = toOptionalQString(r.project);
    session_.note = toQString(r.note);

    // A caption missing from a short file keeps the window's own rather than going blank
    // (the relabelling below rewrites all but the circuits caption anyway).
    for (const SavedCaption& caption : kSavedCaptions) {
        const std::string& saved = r.captions.*caption.saved;
        if (!saved.empty()) (controls_.*caption.label)->setText(toQString(saved));
    }

    ClearOutputs(controls_);
    resultsCleared();
    const UnitSystem unit = r.unitSystem();
    session_.unit = unit;
    session_.history = unit;

    // The saved value goes through the other system and back, so it shows rounded to the
    // decimals of the design's own system.
    if (auto interim = openingPressureDropText(r.inputs.maxPressureDrop, unit)) {
        controls_.setInputText(InputField::Cmbdpd, toQString(*interim));
    }
    if (unit == UnitSystem::Metric) {
        unit11(controls_, session_);
    } else {
        unit01(controls_, session_);
    }
    // A design saved without a pressure drop opens without one.
    if (!isNumericText(r.inputs.maxPressureDrop))
        controls_.setInputText(InputField::Cmbdpd, toQString(r.inputs.maxPressureDrop));
}

}  // namespace capillary
