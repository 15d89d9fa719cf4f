#include "ProfileBankow.h"

namespace {

// PKO BP's "Historia rachunku" export: commas, quoted fields, a signed amount
// with a decimal point, and the description spread over unnamed columns.
TProfilCSV PkoBp() {
    TProfilCSV profil;
    profil.Nazwa = QStringLiteral("PKO BP");
    profil.Separator = u',';
    profil.ZnakDziesietny = u'.';
    profil.Naglowek = {QStringLiteral("Data operacji"),  QStringLiteral("Data waluty"),
                       QStringLiteral("Typ transakcji"), QStringLiteral("Kwota"),
                       QStringLiteral("Waluta"),         QStringLiteral("Saldo po transakcji"),
                       QStringLiteral("Opis transakcji")};
    profil.Data = QStringLiteral("Data operacji");
    profil.DataWaluty = QStringLiteral("Data waluty");
    profil.Rodzaj = QStringLiteral("Typ transakcji");
    profil.Kwota = QStringLiteral("Kwota");
    profil.Waluta = QStringLiteral("Waluta");
    profil.Saldo = QStringLiteral("Saldo po transakcji");
    profil.Tytul = {QStringLiteral("Opis transakcji")};
    profil.OpisyZPrzedrostkami = true;
    return profil;
}

// mBank's list of operations: a letterhead, then semicolons, amounts such as
// "-1 200,00 PLN", and totals after a blank line.
TProfilCSV MBank() {
    TProfilCSV profil;
    profil.Nazwa = QStringLiteral("mBank");
    profil.Separator = u';';
    profil.ZnakDziesietny = u',';
    profil.FormatyDaty = {QStringLiteral("yyyy-MM-dd"), QStringLiteral("dd-MM-yyyy"),
                          QStringLiteral("dd.MM.yyyy")};
    profil.Naglowek = {QStringLiteral("Data operacji"), QStringLiteral("Opis operacji"),
                       QStringLiteral("Rachunek"),      QStringLiteral("Kategoria"),
                       QStringLiteral("Kwota"),         QStringLiteral("Saldo po operacji")};
    profil.Data = QStringLiteral("Data operacji");
    profil.Tytul = {QStringLiteral("Opis operacji")};
    profil.RachunekWlasny = QStringLiteral("Rachunek");
    profil.Kwota = QStringLiteral("Kwota");
    profil.Saldo = QStringLiteral("Saldo po operacji");
    return profil;
}

} // namespace

std::vector<TProfilCSV> ProfileBankow() {
    return {PkoBp(), MBank()};
}
