#pragma once

// The two entry points of the limits module, as the host declares them.
// Windows hosts call them with the stdcall convention; elsewhere there is one
// convention only.

class QWidget;
class TProjektDB;

#if defined(_WIN32)
#define QZ_WYWOLANIE __stdcall
#if defined(QZ_OGRANICZENIA_BUDOWA)
#define QZ_EKSPORT __declspec(dllexport)
#else
#define QZ_EKSPORT __declspec(dllimport)
#endif
#else
#define QZ_WYWOLANIE
#define QZ_EKSPORT __attribute__((visibility("default")))
#endif

extern "C" {
// Stores the host's application window and its open project database,
// replacing earlier values. A null database makes the next ShowFormQZ refuse.
QZ_EKSPORT void QZ_WYWOLANIE SetApplicationVariables(QWidget* oknoAplikacji, TProjektDB* projektDB);
// Runs the limits window modally over the host's window.
QZ_EKSPORT void QZ_WYWOLANIE ShowFormQZ();
}

// What the host resolves by name.
using TSetApplicationVariables = void(QZ_WYWOLANIE*)(QWidget*, TProjektDB*);
using TShowFormQZ = void(QZ_WYWOLANIE*)();
