/*
 * Stores CSV layouts as rows of a name and a compact JSON text, and reads them back. DoTekstu and
 * ZTekstu are the two directions of that conversion and must agree on the JSON names; the plain
 * column fields go through one shared table, Kolumny, which keeps both in step. Zapisz is Zmien
 * with the name unchanged. Wczytaj and Usun return early when the table does not exist, while
 * Zmien has it created.
 */
#include "ProfileImportu.h"

#include "TPolaczenieSQLite.h"
#include "TTransakcjaSQLite.h"
#include "TabeleImportu.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Every column and setting of a layout, by the name it is stored under.
struct TPoleProfilu {
    const char* Nazwa;
    // A pointer to member, applied with .* to whichever profile is being written or read.
    QString TProfilCSV::*Pole;
};

// These names are part of every saved row: after renaming one here, ZTekstu would read that column
// as empty from layouts saved before.
const TPoleProfilu Kolumny[] = {
    {"data", &TProfilCSV::Data},
    {"dataWaluty", &TProfilCSV::DataWaluty},
    {"kwota", &TProfilCSV::Kwota},
    {"obciazenie", &TProfilCSV::Obciazenie},
    {"uznanie", &TProfilCSV::Uznanie},
    {"waluta", &TProfilCSV::Waluta},
    {"saldo", &TProfilCSV::Saldo},
    {"rodzaj", &TProfilCSV::Rodzaj},
    {"kontrahent", &TProfilCSV::Kontrahent},
    {"rachunekKontrahenta", &TProfilCSV::RachunekKontrahenta},
    {"rachunekWlasny", &TProfilCSV::RachunekWlasny},
};

QByteArray DoTekstu(const TProfilCSV& profil) {
    QJsonObject o;
    o[QStringLiteral("separator")] = QString(profil.Separator);
    o[QStringLiteral("znakDziesietny")] = QString(profil.ZnakDziesietny);
    o[QStringLiteral("formatyDaty")] = QJsonArray::fromStringList(profil.FormatyDaty);
    // Stored as the enumerator's number, so reordering the enumeration would change what saved
    // layouts mean.
    o[QStringLiteral("kodowanie")] = int(profil.Kodowanie);
    o[QStringLiteral("naglowek")] = QJsonArray::fromStringList(profil.Naglowek);
    o[QStringLiteral("tytul")] = QJsonArray::fromStringList(profil.Tytul);
    for (const TPoleProfilu& kolumna : Kolumny) {
        o[QString::fromLatin1(kolumna.Nazwa)] = profil.*kolumna.Pole;
    }
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

// A value that is missing or not an array gives an empty list; an element that is not a string
// becomes an empty one.
QStringList Lista(const QJsonValue& wartosc) {
    QStringList lista;
    for (const QJsonValue& element : wartosc.toArray()) {
        lista << element.toString();
    }
    return lista;
}

// Text that does not parse gives an empty object, so each setting falls back to its default or
// stays empty instead of raising an error. The name comes from its own column, not from the JSON.
TProfilCSV ZTekstu(const QString& nazwa, const QByteArray& tekst) {
    const QJsonObject o = QJsonDocument::fromJson(tekst).object();
    TProfilCSV profil;
    profil.Nazwa = nazwa;
    const QString separator = o.value(QStringLiteral("separator")).toString();
    const QString znak = o.value(QStringLiteral("znakDziesietny")).toString();
    profil.Separator = separator.isEmpty() ? QChar(u';') : separator[0];
    profil.ZnakDziesietny = znak.isEmpty() ? QChar(u',') : znak[0];
    profil.FormatyDaty = Lista(o.value(QStringLiteral("formatyDaty")));
    if (profil.FormatyDaty.isEmpty()) {
        profil.FormatyDaty = {QStringLiteral("yyyy-MM-dd")};
    }
    // A number outside the range becomes Rozpoznaj rather than being cast to a value the
    // enumeration may not have.
    const int kodowanie = o.value(QStringLiteral("kodowanie")).toInt();
    profil.Kodowanie = kodowanie >= 0 && kodowanie <= int(TKodowanieWyciagu::Iso8859_2)
                           ? TKodowanieWyciagu(kodowanie)
                           : TKodowanieWyciagu::Rozpoznaj;
    profil.Naglowek = Lista(o.value(QStringLiteral("naglowek")));
    profil.Tytul = Lista(o.value(QStringLiteral("tytul")));
    for (const TPoleProfilu& kolumna : Kolumny) {
        profil.*kolumna.Pole = o.value(QString::fromLatin1(kolumna.Nazwa)).toString();
    }
    return profil;
}

} // namespace

namespace ProfileImportu {

std::vector<TProfilCSV> Wczytaj(TPolaczenieSQLite& polaczenie) {
    std::vector<TProfilCSV> profile;
    if (!polaczenie.TabelaIstnieje(TabeleImportu::Profile)) {
        return profile;
    }
    TZapytanieSQLite z = polaczenie.Zapytanie(
        QStringLiteral("SELECT \"Nazwa\", \"Opis\" FROM \"ImportProfileCSV\" ORDER BY \"Nazwa\";"));
    for (; !z.Koniec(); z.Nastepny()) {
        TProfilCSV profil = ZTekstu(z.Tekst(0), z.Tekst(1).toUtf8());
        // A layout with no header or no date column is left out of the result, which also drops
        // rows whose text did not parse; they stay in the table.
        if (!profil.Naglowek.isEmpty() && !profil.Data.isEmpty()) {
            profile.push_back(std::move(profil));
        }
    }
    return profile;
}

namespace {

// Opens no transaction of its own, so that Zmien can join the delete with its insert.
void UsunWTransakcji(TPolaczenieSQLite& polaczenie, const QString& nazwa) {
    TPolecenieSQLite p =
        polaczenie.Przygotuj(QStringLiteral("DELETE FROM \"ImportProfileCSV\" WHERE \"Nazwa\" = ?;"));
    p.Powiaz(1, nazwa);
    p.WykonajDoKonca();
}

} // namespace

void Zapisz(TPolaczenieSQLite& polaczenie, const TProfilCSV& profil) {
    Zmien(polaczenie, profil.Nazwa, profil);
}

void Zmien(TPolaczenieSQLite& polaczenie, const QString& dotychczasowa, const TProfilCSV& profil) {
    TTransakcjaSQLite transakcja(polaczenie);
    TabeleImportu::Utworz(polaczenie);
    // The insert below replaces only a row under the new name, so a rename has to delete the old
    // one: turning 'A' into 'B' removes 'A' and overwrites a 'B' already there.
    if (dotychczasowa != profil.Nazwa) {
        UsunWTransakcji(polaczenie, dotychczasowa);
    }
    TPolecenieSQLite p = polaczenie.Przygotuj(
        QStringLiteral("INSERT OR REPLACE INTO \"ImportProfileCSV\" (\"Nazwa\", \"Opis\") VALUES (?, ?);"));
    p.Powiaz(1, profil.Nazwa);
    p.Powiaz(2, QString::fromUtf8(DoTekstu(profil)));
    p.WykonajDoKonca();
    transakcja.Zatwierdz();
}

void Usun(TPolaczenieSQLite& polaczenie, const QString& nazwa) {
    if (!polaczenie.TabelaIstnieje(TabeleImportu::Profile)) {
        return;
    }
    TTransakcjaSQLite transakcja(polaczenie);
    UsunWTransakcji(polaczenie, nazwa);
    transakcja.Zatwierdz();
}

} // namespace ProfileImportu
