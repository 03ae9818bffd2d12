// Files written whole or not at all: the plan as PDF, SVG or PNG, and anything else a writer puts on a device.
#pragma once

#include <QIODevice>
#include <QSize>
#include <QString>
#include <functional>
#include <optional>

#include "maze_plan.h"

namespace vexmere {

enum class PlanFormat { Pdf, Svg, Png };

// By the file name's extension, in any case; none for any other name.
std::optional<PlanFormat> PlanFormatOf(const QString& fileName);

// An A4 page at 300 dots per inch, upright.
inline constexpr QSize DefaultPlanPixels{2480, 3508};

// Writes through a QSaveFile, so that the file is replaced only once write has put all of it on the device
// (write returns false when it could not) and all of it reached the disk. Refuses a name that exists and is not a regular file, such as a
// directory or a FIFO. Returns why the file was not written, or nothing.
std::optional<QString> WriteWholeFile(const QString& fileName, const std::function<bool(QIODevice&)>& write);

// The plan on one A4 page (PDF, SVG) or on an image of pngPixels (PNG), on the device; false when it could not be
// drawn or written.
bool WritePlan(QIODevice& device, PlanFormat format, const MazePlan& plan, QSize pngPixels);

// The same into a file, through WriteWholeFile.
std::optional<QString> WritePlanFile(const QString& fileName, PlanFormat format, const MazePlan& plan, QSize pngPixels);

}  // namespace vexmere
