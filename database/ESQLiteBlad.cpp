#include "ESQLiteBlad.h"

#include <sqlite3.h>

ESQLiteBlad::ESQLiteBlad(int kodRozszerzony, const QString& tekstSQLite, const QString& polecenie)
    : EBlad(ZbudujKomunikat(kodRozszerzony, tekstSQLite, polecenie)),
      fKodRozszerzony(kodRozszerzony),
      fTekstSQLite(tekstSQLite),
      fPolecenie(polecenie) {}

bool ESQLiteBlad::BazaZablokowana() const noexcept {
    return Kod() == SQLITE_BUSY || Kod() == SQLITE_LOCKED;
}

QString ESQLiteBlad::ZbudujKomunikat(int kodRozszerzony, const QString& tekstSQLite,
                                     const QString& polecenie) {
    const int kod = kodRozszerzony & 0xff;
    QString komunikat = QStringLiteral("Błąd bazy danych SQLite (kod %1): %2").arg(kodRozszerzony).arg(tekstSQLite);
    // "database is locked" alone does not tell the user what to do about it.
    if (kod == SQLITE_BUSY || kod == SQLITE_LOCKED)
        komunikat += QStringLiteral(
            "\rPlik z danymi jest zablokowany przez inny program lub inne połączenie z bazą; "
            "czas oczekiwania na jego zwolnienie upłynął.");
    if (!polecenie.isEmpty())
        komunikat += QStringLiteral("\rPolecenie: ") + polecenie;
    return komunikat;
}
