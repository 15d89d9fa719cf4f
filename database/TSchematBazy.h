#pragma once

#include "TTabele.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

// The schema of the project's SQLite file as statement lists, in the order in
// which opening a project runs them: tables with their indexes and the
// frequency rows, the upgrade of older files, then the views. Every CREATE
// carries IF NOT EXISTS, so running the lists on a complete file changes
// nothing but the frequency rows. SQLite stores the CREATE texts in the file,
// so they are kept character for character, doubled blanks included.
class TSchematBazy {
public:
    // One statement of table creation, and the tables whose display headings
    // are filled in right after it (none for an index or a frequency row).
    struct TKrokTworzenia {
        QString Polecenie;
        QList<TTabele> TabeleZNaglowkami;
    };

    // An older file lacks a column (the test query fails; the statement adds
    // it) or still has a column of an old layout (the test query succeeds;
    // the statement drops the table, which the creation then makes anew).
    enum class TRodzajAktualizacji { DodajKolumne, OdtworzTabele };
    struct TKrokAktualizacji {
        TRodzajAktualizacji Rodzaj;
        QString ZapytanieTestowe;
        QString Polecenie;
    };

    // Every table, index and frequency statement in execution order.
    static QList<TKrokTworzenia> KrokiTworzeniaTabel();
    // The statements that refill "Czestotliwosci": a DELETE, then one INSERT
    // per frequency. They are part of KrokiTworzeniaTabel as well.
    static QStringList PoleceniaCzestotliwosci();
    // The rows those statements leave: id and description.
    static QMap<int, QString> WierszeCzestotliwosci();
    // The sixteen upgrade steps, in order.
    static QList<TKrokAktualizacji> KrokiAktualizacji();
    // The seven views, in order.
    static QStringList PoleceniaWidokow();
    // A write that cannot start while another connection holds the file.
    static QStringList PoleceniaProbyZapisu();

    // The display headings of a table's view in the collections; empty for
    // Pusta and PrzychodyIRozchody, which are not shown that way.
    static QStringList TytulyKolumn(TTabele tabela);

    // Names of what the schema creates, in creation order: the 15 ledger
    // tables and "Czestotliwosci", the 4 indexes, the 7 views.
    static QStringList NazwyTabel();
    static QStringList NazwyIndeksow();
    static QStringList NazwyWidokow();
};
