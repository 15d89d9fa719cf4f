#include "UruchomTesty.h"

#include <QApplication>

// Window tests draw on the offscreen platform unless told otherwise.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return UruchomTesty<QApplication>(argc, argv);
}
