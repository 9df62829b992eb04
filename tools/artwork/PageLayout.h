#pragma once

#include <QtGlobal>

// The welcome and finish pictures share one layout: the robot on the left,
// text in a column on the right.
namespace artwork::page {

constexpr int width = 475;
constexpr int height = 319;
// The page shows only 318 rows; nothing that matters goes into the last one.
constexpr int visibleHeight = 318;

constexpr qreal figureX = 104;
constexpr qreal textLeft = 212;
constexpr qreal textWidth = 240;

}  // namespace artwork::page
