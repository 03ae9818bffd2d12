// Paints a maze plan with QPainter: on a page of a printer or a PDF, an SVG or an image.
#pragma once

#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QRectF>
#include <QTransform>
#include <span>

#include "maze_plan.h"

namespace vexmere {

// From plan units to the page: the plan's bounds fitted, aspect kept and centred, into the page less its margins
// and the footer line below.
QTransform PlanToPage(const MazePlan& plan, const QRectF& page);

// White rooms, black walls of even weight with round ends so that corners close, the arrows, the solution in red
// (when the plan has one) and the footer line.
void PaintPlan(QPainter& painter, const MazePlan& plan, const QRectF& page);

// One plan per page, in order; false when the device cannot be painted on.
bool PaintPlanPages(QPagedPaintDevice& device, std::span<const MazePlan> plans);

// Landscape for a plan wider than tall, so that it fills the paper.
QPageLayout::Orientation PlanOrientation(const MazePlan& plan);

}  // namespace vexmere
