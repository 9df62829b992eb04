#pragma once

class QStackedWidget;
class QWidget;

// In a language written right to left the toolkit mirrors what its layouts
// place, but not controls placed where the window's description puts them:
// those are moved here to the other side, each within the control that holds
// it, from the description's own places. `window`'s direct children and the
// controls on each page of `pages` are moved; the pages fill `pages`.
void mirrorPlaces(QWidget& window, QStackedWidget& pages);
