#pragma once

#include "TZrodloWierszy.h"

#include <QChar>
#include <QString>
#include <QStringList>

// How one bank's (or the user's) CSV lays out its operations. Columns are
// named by their header, compared without a leading '#', surrounding blanks
// or case, so one profile serves every file with that header.
struct TProfilCSV {
    QString Nazwa;
    QChar Separator = u';';
    QChar ZnakDziesietny = u',';
    // Tried in turn; the first that reads the date wins.
    QStringList FormatyDaty{QStringLiteral("yyyy-MM-dd")};
    TKodowanieWyciagu Kodowanie = TKodowanieWyciagu::Rozpoznaj;
    // The header's leading fields that recognise the layout; the header may
    // follow a letterhead of any length.
    QStringList Naglowek;

    QString Data, DataWaluty;
    // A signed amount, or a debit and a credit column (both unsigned).
    QString Kwota, Obciazenie, Uznanie;
    QString Waluta, Saldo, Rodzaj;
    QStringList Tytul;
    QString Kontrahent, RachunekKontrahenta;
    // The household's own account, where the file names it in a column.
    QString RachunekWlasny;
    // Unnamed columns after the header's last one describe the operation as
    // "Tytuł: …", "Nazwa odbiorcy: …", "Rachunek nadawcy: …", as PKO BP writes.
    bool OpisyZPrzedrostkami = false;

    // A header field as the profile compares it.
    static QString Normalizuj(const QString& pole);
    bool PasujeDo(const QStringList& naglowek) const;
    // A column the header does not name once (unnamed, or a name two
    // columns share) is named by its place instead: "[kolumna 3]", from 1.
    static QString KolumnaNaMiejscu(int indeks);
    // The place such a name gives, from 0; -1 for a header name.
    static int MiejsceKolumny(const QString& nazwa);
};
