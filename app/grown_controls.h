// Controls at the fixed places the windows were designed with, grown where a translation needs more room.
#pragma once

class QWidget;

namespace vexmere {

// Grows the controls standing on area whose texts need more room than their places give, and moves the others
// aside; texts that fit leave every control where it is. First the widths: a column of buttons (the same left and
// width) widens towards the nearer edge, and the controls beside it narrow to keep their distance; a line of text
// widens away from the side it is aligned to, within the area, and wraps if that is not enough. Then the heights: a
// text taller than its control grows it downwards and moves down whatever stands wholly below it. The area grows by
// as much as its lowest control moved; returns that many pixels.
int GrowToFitTexts(QWidget& area);

// Right to left, puts each control of area at the mirror image of its place, as a layout would, and aligns each label's
// text to the mirrored side.
void MirrorRightToLeft(QWidget& area);

}  // namespace vexmere
