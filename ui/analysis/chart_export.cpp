#include "ui/analysis/chart_export.h"

#include <QBuffer>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImageWriter>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QSvgGenerator>
#include <QWidget>

#include "ui/analysis/chart_panel.h"

namespace capillary {
namespace {

const QByteArray kSvg = QByteArrayLiteral("svg");

// A report's figure in logical pixels, drawn kPictureWidth pixels wide: one chart, or two side
// by side, at a height that keeps their axes and legends whole.
constexpr int kSheetWidth = 1000;
constexpr int kSheetHeight = 640;

// `widget` under the line `caption`, as the bytes of a file of `format`, its pixels `ratio`
// times its logical size.
std::optional<QByteArray> renderPicture(QWidget& widget, const QByteArray& format,
                                        const QString& caption, qreal ratio) {
    const int margin = 6;
    const QRect textArea(margin, margin, widget.width() - 2 * margin, 10000);
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
    const int captionHeight =
        widget.fontMetrics().boundingRect(textArea, flags, caption).height() + 2 * margin;
    const QSize size(widget.width(), widget.height() + captionHeight);
    const auto paint = [&](QPainter& painter) {
        painter.fillRect(QRect(QPoint(0, 0), size), Qt::white);
        painter.setFont(widget.font());
        painter.setPen(Qt::black);
        painter.drawText(textArea, flags, caption);
        widget.render(&painter, QPoint(0, captionHeight), QRegion(), QWidget::DrawChildren);
    };
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (format != kSvg) {
        QPixmap pixmap(size * ratio);
        pixmap.setDevicePixelRatio(ratio);
        QPainter painter;
        if (!painter.begin(&pixmap)) return std::nullopt;
        paint(painter);
        painter.end();
        if (!pixmap.save(&buffer, format.constData())) return std::nullopt;
        return bytes;
    }
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    // At the screen's resolution, so that text keeps its size against the drawing.
    svg.setResolution(widget.logicalDpiY());
    svg.setSize(size);
    svg.setViewBox(QRect(QPoint(0, 0), size));
    svg.setTitle(caption);
    QPainter painter;
    if (!painter.begin(&svg)) return std::nullopt;
    paint(painter);
    painter.end();
    return bytes;
}

}  // namespace

QString withPictureSuffix(const QString& fileName) {
    return QFileInfo(fileName).suffix().isEmpty() ? fileName + QStringLiteral(".png") : fileName;
}

std::optional<QByteArray> pictureFormatOf(const QString& fileName) {
    const QByteArray suffix = QFileInfo(fileName).suffix().toLower().toLatin1();
    if (suffix == kSvg || QImageWriter::supportedImageFormats().contains(suffix)) return suffix;
    return std::nullopt;
}

std::optional<QByteArray> renderCharts(const std::vector<ChartView>& charts, const QFont& font,
                                       const QByteArray& format, const QString& caption) {
    if (charts.empty()) return std::nullopt;
    QWidget sheet;
    sheet.setAttribute(Qt::WA_DontShowOnScreen);
    sheet.setFont(font);
    // A white sheet, as a report's page is.
    QPalette white = sheet.palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::Base, Qt::white);
    sheet.setPalette(white);
    auto* layout = new QHBoxLayout(&sheet);
    layout->setContentsMargins(6, 0, 6, 6);
    for (const ChartView& chart : charts) {
        auto* panel = new ChartPanel;
        panel->showView(chart, false);
        layout->addWidget(panel);
    }
    sheet.resize(kSheetWidth, kSheetHeight);
    sheet.show();  // lays the panels out, off the screen
    layout->activate();
    const auto picture =
        renderPicture(sheet, format, caption, qreal(kPictureWidth) / sheet.width());
    sheet.hide();
    return picture;
}

}  // namespace capillary
