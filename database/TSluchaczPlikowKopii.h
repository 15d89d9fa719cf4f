#pragma once

#include <QString>

// What a backup does to files outside SQLite (creating its temporary file,
// syncing it, renaming it, syncing the folder, removing it), told after each
// step to whoever listens: a test that simulates the disk under a power cut
// and must see every step that decides what survives one. Nobody listens
// in the program.
class TSluchaczPlikowKopii {
public:
    virtual ~TSluchaczPlikowKopii() = default;

    virtual void Utworzono(const QString& sciezka) = 0;
    virtual void Zsynchronizowano(const QString& sciezka) = 0;
    virtual void Przeniesiono(const QString& z, const QString& na) = 0;
    virtual void ZsynchronizowanoFolder(const QString& folder) = 0;
    virtual void Usunieto(const QString& sciezka) = 0;

    // The listener, or none (nullptr); the previous one is returned.
    static TSluchaczPlikowKopii* Ustaw(TSluchaczPlikowKopii* sluchacz);
    static TSluchaczPlikowKopii* Biezacy();
};
