#pragma once

#include <QString>

// Where "Pomoc" and F1 lead: the help page that comes with the module, read
// without a network, or the maker's web page when no local copy is found.
//
// The page lies beside the library that holds the window: both sit in bin/
// of the build tree and in <libdir>/pennaro/ of an installation, next to the
// module, so one rule serves a build-tree and an installed launcher alike.
class TStronaPomocy {
public:
    // The page's file name; the page itself is called pennaro-ograniczenia.
    static QString NazwaPliku();
    // The folder of the shared library this code was loaded from (absolute),
    // or an empty text when the system cannot say.
    static QString FolderBiblioteki();
    // The address to open: the page in folder as a file URL when it is a
    // readable file there, otherwise adresWSieci.
    static QString Adres(const QString& folder, const QString& adresWSieci);
    // The same for another page that lies beside it (the program's own help).
    static QString Adres(const QString& folder, const QString& nazwaPliku, const QString& adresWSieci);
};
