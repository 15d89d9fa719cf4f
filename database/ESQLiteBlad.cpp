/*
 * Turns an SQLite failure into one Polish message for the user and keeps the code, text and
 * statement for callers that must react to it. The ordinary constructor builds the message from
 * SQLite's text, a cause chosen by result code and the statement. Decisions go by the low byte of
 * the extended code, except where a single extended code has a different cause from the rest of
 * its family.
 */
#include "ESQLiteBlad.h"

#include <sqlite3.h>

ESQLiteBlad::ESQLiteBlad(int kodRozszerzony, const QString& tekstSQLite, const QString& polecenie)
    : EBlad(ZbudujKomunikat(kodRozszerzony, tekstSQLite, polecenie)), fKodRozszerzony(kodRozszerzony),
      fTekstSQLite(tekstSQLite), fPolecenie(polecenie) {}

// The given text serves as both the message and the SQLite text, with no code or cause added. The
// statement is kept for Polecenie() but does not appear in the message.
ESQLiteBlad::ESQLiteBlad(TGotowyKomunikat, int kodRozszerzony, const QString& komunikat,
                         const QString& polecenie)
    : EBlad(komunikat), fKodRozszerzony(kodRozszerzony), fTekstSQLite(komunikat), fPolecenie(polecenie) {}

bool ESQLiteBlad::BazaZablokowana() const noexcept {
    // The low byte also catches extended codes: SQLITE_BUSY_SNAPSHOT is 517, and 517 & 0xff is 5,
    // SQLITE_BUSY.
    return Kod() == SQLITE_BUSY || Kod() == SQLITE_LOCKED;
}

bool ESQLiteBlad::PlikUszkodzony() const noexcept {
    return Kod() == SQLITE_CORRUPT || Kod() == SQLITE_NOTADB || Kod() == SQLITE_IOERR;
}

QString ESQLiteBlad::OpisPrzyczyny(int kodRozszerzony) {
    // SQLite's English text names the symptom; the user needs the cause and
    // what to do about it.
    switch (kodRozszerzony & 0xff) {
    case SQLITE_FULL:
        return QStringLiteral(
            "Na dysku zabrakło miejsca. Zwolnij miejsce na dysku, na którym znajduje się plik z "
            "danymi, i spróbuj ponownie.");
    case SQLITE_NOMEM:
        return OpisBrakuPamieci();
    case SQLITE_IOERR:
        // SQLITE_IOERR_NOMEM has the same low byte as real disk failures, so only the full code
        // keeps a lack of memory from being blamed on the disk.
        if (kodRozszerzony == SQLITE_IOERR_NOMEM)
            return OpisBrakuPamieci();
        return QStringLiteral(
            "Wystąpił błąd wejścia-wyjścia podczas odczytu lub zapisu pliku z danymi (nośnik "
            "może być uszkodzony, odłączony lub niedostępny).");
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return QStringLiteral(
            "Plik z danymi jest zablokowany przez inny program lub inne połączenie z bazą; czas "
            "oczekiwania na jego zwolnienie upłynął.");
    case SQLITE_READONLY:
        if (kodRozszerzony == SQLITE_READONLY_DBMOVED)
            return QStringLiteral(
                "Plik z danymi został przeniesiony, zastąpiony innym lub usunięty, gdy program miał go "
                "otwartego; zmiana nie została w nim zapisana. Otwórz plik z danymi ponownie.");
        return QStringLiteral("Plik z danymi lub folder, w którym się znajduje, jest tylko do odczytu.");
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return QStringLiteral("Plik z danymi jest uszkodzony lub nie jest plikiem bazy danych programu.");
    case SQLITE_CANTOPEN:
        return QStringLiteral(
            "Nie można otworzyć pliku z danymi ani utworzyć plików pomocniczych obok niego.");
    default:
        return {};
    }
}

QString ESQLiteBlad::OpisBrakuPamieci() {
    return QStringLiteral("Zabrakło pamięci operacyjnej. Zamknij inne programy i spróbuj ponownie.");
}

QString ESQLiteBlad::ZbudujKomunikat(int kodRozszerzony, const QString& tekstSQLite,
                                     const QString& polecenie) {
    // SQLite's text goes in last, so a %1 inside it is not taken for a placeholder.
    QString komunikat =
        QStringLiteral("Błąd bazy danych SQLite (kod %1): %2").arg(kodRozszerzony).arg(tekstSQLite);
    const QString przyczyna = OpisPrzyczyny(kodRozszerzony);
    if (!przyczyna.isEmpty())
        komunikat += QLatin1Char('\r') + przyczyna;
    if (!polecenie.isEmpty())
        komunikat += QStringLiteral("\rPolecenie: ") + polecenie;
    return komunikat;
}
