#pragma once

class QWidget;
class TProjektDB;

// What the module keeps between the host's calls: the host's window, which
// stays, and the borrowed project database, forgotten after every showing.
struct TStanModulu {
    QWidget* OknoAplikacji = nullptr;
    TProjektDB* ProjektDB = nullptr;

    static TStanModulu& Instancja();
};
