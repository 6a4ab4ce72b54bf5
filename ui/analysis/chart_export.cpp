#include "ui/analysis/chart_export.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageWriter>
#include <QPainter>
#include <QPixmap>
#include <QSvgGenerator>
#include <QWidget>

namespace capillary {
namespace {

const QByteArray kSvg = QByteArrayLiteral("svg");

}  // namespace

QString withPictureSuffix(const QString& fileName) {
    return QFileInfo(fileName).suffix().isEmpty() ? fileName + QStringLiteral(".png") : fileName;
}

std::optional<QByteArray> pictureFormatOf(const QString& fileName) {
    const QByteArray suffix = QFileInfo(fileName).suffix().toLower().toLatin1();
    if (suffix == kSvg || QImageWriter::supportedImageFormats().contains(suffix)) return suffix;
    return std::nullopt;
}

std::optional<QByteArray> renderPicture(QWidget& widget, const QByteArray& format,
                                        const QString& caption) {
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
        const qreal ratio = widget.devicePixelRatioF();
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

}  // namespace capillary
