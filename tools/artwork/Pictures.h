#pragma once

#include <QImage>

// Each picture at the size its place in the window expects.
namespace artwork {

QImage paintWelcome();
QImage paintBanner();
QImage paintProcess();
QImage paintFinish();
QImage paintIcon(int size);

}  // namespace artwork
