/*
 * Shows an image kept at the widget's size in device pixels, with the hint's lines laid over it at
 * each paint. A resize that changes the pixel size makes the image anew, drops the hint and asks
 * for a redraw through onImageLost. Pointer positions are handed on in the same pixels, so
 * drawing, hint and pointer share one coordinate system.
 */
#include "picture_widget.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPen>
#include <QResizeEvent>
#include <cmath>

namespace vexmere {

PictureWidget::PictureWidget(QWidget* parent) : QWidget(parent), canvas_(palette().color(QPalette::Window)) {
    setFocusPolicy(Qt::StrongFocus);
    // Qt then skips erasing the background, so the image must cover the whole widget at each
    // paint.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureWidget::ClearPicture() {
    canvas_.Clear();
    hint_.Clear();
    update();
}

void PictureWidget::HideHint() {
    if (hint_.Lines().empty()) return;
    hint_.Clear();
    update();
}

void PictureWidget::paintEvent(QPaintEvent*) {
    // Only copies the finished or partly drawn image; drawing happens in the timer's steps.
    QPainter painter(this);
    QImage image = canvas_.Image();
    // Without this, at a ratio of 1.5 an image 600 pixels wide would be stretched over 900.
    image.setDevicePixelRatio(devicePixelRatioF());
    painter.drawImage(QPointF(0, 0), image);
    // The hint's lines in the image's own pixels, drawn as the image's lines are.
    painter.scale(1 / devicePixelRatioF(), 1 / devicePixelRatioF());
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (const OverlayCanvas::OverlayLine& line : hint_.Lines()) {
        painter.setPen(QPen(line.Colour, canvas_.PenWidth(), Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        painter.drawLine(QPoint(line.From.x, line.From.y), QPoint(line.To.x, line.To.y));
    }
}

void PictureWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    FitImageToWidget();
}

void PictureWidget::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !onPointer) return QWidget::mousePressEvent(event);
    onPointer(event->position() * devicePixelRatioF(), false);
}

void PictureWidget::mouseMoveEvent(QMouseEvent* event) {
    // A move event's button() is always NoButton; the held ones are in buttons().
    if (!event->buttons().testFlag(Qt::LeftButton) || !onPointer) return QWidget::mouseMoveEvent(event);
    onPointer(event->position() * devicePixelRatioF(), true);
}

void PictureWidget::FitImageToWidget() {
    const qreal ratio = devicePixelRatioF();
    const int width = static_cast<int>(std::lround(this->width() * ratio));
    const int height = static_cast<int>(std::lround(this->height() * ratio));
    if (width == canvas_.PixelWidth() && height == canvas_.PixelHeight()) return;
    canvas_.Resize(width, height);
    canvas_.SetPixelRatio(ratio);
    hint_.Clear();
    // Last, so that the handler can draw at the new size at once.
    if (onImageLost) onImageLost();
}

}  // namespace vexmere
