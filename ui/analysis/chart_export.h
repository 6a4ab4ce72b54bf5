#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

#include "engine/analysis/analysis_views.h"

class QFont;

namespace capillary {

// A name typed without an extension gets ".png".
QString withPictureSuffix(const QString& fileName);

// The format a picture file's extension asks for: "svg" for a drawing, or an image format Qt
// can write ("png", "jpg", "bmp", …); none for any other extension.
std::optional<QByteArray> pictureFormatOf(const QString& fileName);

// The width, pixels, of a chart saved as an image: a report's figure, whatever the size of the
// window it was seen in.
inline constexpr int kPictureWidth = 1600;

// The charts, side by side with their legends, drawn afresh at the size of a report's figure
// (kPictureWidth wide) in `font` under the line `caption` (the design they show), as the bytes of
// a file of `format` (one that pictureFormatOf gave); none when they cannot be drawn.
std::optional<QByteArray> renderCharts(const std::vector<ChartView>& charts, const QFont& font,
                                       const QByteArray& format, const QString& caption);

}  // namespace capillary
