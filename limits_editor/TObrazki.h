#pragma once

#include <QIcon>
#include <QPixmap>

// The window's pictures, drawn in code so the module carries no image files.
namespace TObrazki {

// 16 x 16 marker shown before a category that has a limit in the chosen year.
QPixmap ZnacznikOgraniczenia();
// 48 x 49 picture of the header band.
QPixmap Naglowek();
QIcon IkonaOkna();
QPixmap Ostrzezenie(); // 32 x 32

} // namespace TObrazki
