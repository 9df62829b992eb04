#pragma once

#include <QtGlobal>
#include <QtCore/qnamespace.h>

// The welcome and finish pictures share one layout: the robot on the left,
// text in a column on the right, in every language.
namespace artwork::page {

constexpr int width = 475;
constexpr int height = 319;
// The page shows only 318 rows; nothing that matters goes into the last one.
constexpr int visibleHeight = 318;

constexpr qreal figureX = 104;
constexpr qreal textLeft = 212;
constexpr qreal textWidth = 240;

// Where something `size` pixels wide starts in the text column: at its left edge,
// or at its right edge in a language written right to left. Only the words
// and what goes with them change sides; the drawing stays as it is.
constexpr qreal columnStart(Qt::LayoutDirection direction, qreal size)
{
    return direction == Qt::RightToLeft ? textLeft + textWidth - size : textLeft;
}

}  // namespace artwork::page
