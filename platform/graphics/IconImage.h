// The program's icon at the sizes the desktop asks for, from its square picture: the
// window's icon and the icon theme's files are the same pictures.
#pragma once

#include <vector>

#include "platform/classes/IconPicture.h"
#include "platform/graphics/Bmp.h"

// The sizes of the hicolor icon theme's folders that task bars, switchers and menus use.
// The install (cmake/Install.cmake) and its check read them from this line.
inline constexpr int kIconSizes[] = {16, 24, 32, 48, 64, 128, 256};

// `picture` scaled to `size` x `size` pixels by nearest neighbour, so its pixels stay
// sharp squares (or, smaller, every other one is kept). Its background, the colour of its
// top-left pixel as far as it reaches in from the edges, is transparent: the desktop
// draws an icon on its own background, and a square of window grey around a round icon
// looks like a fault. Throws std::invalid_argument for a picture that is not square or
// a size below 1.
TIconPicture IconImage(const TBmpImage& picture, int size);

// The picture at every one of kIconSizes, smallest first.
std::vector<TIconPicture> IconPictures(const TBmpImage& picture);
