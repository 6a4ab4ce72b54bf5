#include "report_pdf_output.h"

#include <QGuiApplication>
#include <QString>
#include <QtGlobal>

#include "ui/report/Frmplot.h"
#include "ui/report/report_data.h"
#include "ui/report/report_pdf.h"

namespace capillary::cli {
namespace {

QString q(const std::string& text) { return QString::fromStdString(text); }

QString headingText(const std::optional<std::string>& given,
                    const std::optional<std::string>& saved) {
    if (given.has_value()) return q(*given);
    return saved.has_value() ? q(*saved) : QString();
}

// The texts the window would show after opening the file and pressing Calculate.
ReportData reportData(const ReportRequest& request, const ProjectRecord& record,
                      const OpenedDesign& design, const SizingRun& run) {
    InputTexts shown = design.texts;
    shown.subcooling = run.request.texts.subcooling;  // "0" once Calculate has filled it in
    ReportData data = reportData(design.unit, shown, run.outputs.value_or(OutputTexts{}));
    data.heading.customer = headingText(request.customer, record.customer);
    data.heading.project = headingText(request.project, record.project);
    data.heading.note = headingText(request.note, record.note);
    return data;
}

void ignoreQtNotes(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtFatalMsg) std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
}

}  // namespace

bool writeReport(const ReportRequest& request, const ProjectRecord& record,
                 const OpenedDesign& design, const SizingRun& run, std::FILE* err) {
    // Qt's notes about a headless session (no runtime folder, say) are no business of a
    // script; what fails is reported below in the sizer's own words.
    qInstallMessageHandler(ignoreQtNotes);
    // The page is drawn with the GUI library's fonts but needs no screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int argc = 1;
    char programName[] = "capillary-size";
    char* argv[] = {programName, nullptr};
    QGuiApplication application(argc, argv);
    const Frmplot sheet(reportData(request, record, design, run));
    if (const std::optional<QString> failure = writeReportPdf(sheet, q(request.pdfFile))) {
        std::fprintf(err, "capillary-size: Cannot write report %s: %s.\n", request.pdfFile.c_str(),
                     failure->toLocal8Bit().constData());
        return false;
    }
    return true;
}

}  // namespace capillary::cli
