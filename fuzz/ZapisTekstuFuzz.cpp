// Free texts of expenses and incomes go into the save's statements as SQL
// literals. Whatever the user typed, the real save into a real file and a
// reload give back exactly the text less the characters the save takes out
// (| ' " ; and NUL), and never break or change another statement of the
// same batch: the records around it come back intact and the count is right.

#include "EBlad.h"
#include "FunkcjeWspolne.h"
#include "KonwersjePolSQLite.h"
#include "TKolekcjeDanych.h"
#include "TPrezenterKomunikatow.h"
#include "TProjektDB.h"

#include <QByteArray>
#include <QLocale>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

std::unique_ptr<QTemporaryDir> gFolder;
std::unique_ptr<TProjektDB> gDb;

void Wymagaj(bool warunek, const char* co) {
    if (!warunek) {
        std::fprintf(stderr, "niespełnione: %s\n", co);
        std::abort();
    }
}

// What a free text becomes in the file.
QString PoZapisie(const QString& tekst) {
    QString wynik = tekst;
    for (const QChar znak : {QChar(u'|'), QChar(u'\''), QChar(u'"'), QChar(u';'), QChar(u'\0')})
        wynik.remove(znak);
    return wynik;
}

const TDateTime Data = EncodeDateTime(2013, 5, 17, 14, 3, 0, 0);
constexpr double Kwoty[] = {1, 2, 3}; // before, the fuzzed record, after

void WstawRekordy(const QString& komentarz, const QString& zalacznik, const QString& komentarzPrzychodu) {
    TKolekcjeDanych& k = *gDb->Kolekcje();
    k.Wydatki().clear();
    k.Przychody().clear();
    const QString komentarze[] = {QStringLiteral("przed"), komentarz, QStringLiteral("po")};
    const QString zalaczniki[] = {QStringLiteral("załącznik przed"), zalacznik,
                                  QStringLiteral("załącznik po")};
    const QString komentarzePrzychodow[] = {QStringLiteral("przed"), komentarzPrzychodu,
                                            QStringLiteral("po")};
    for (int i = 0; i < 3; ++i) {
        k.Wydatki().push_back(std::make_unique<TWydatek>(-1 - i, 1, Kwoty[i], 1, Data, 1, komentarze[i],
                                                         TTypModyfikacji::Dodano, zalaczniki[i], false));
        k.Przychody().push_back(std::make_unique<TPrzychod>(
            -1 - i, 1, Kwoty[i], 1, Data, 1, komentarzePrzychodow[i], TTypModyfikacji::Dodano, false));
    }
}

template <class T> T* PoKwocie(TListaRekordow<T>& lista, double kwota) {
    for (const auto& r : lista)
        if (r->Ile() == kwota)
            return r.get();
    return nullptr;
}

void Zapisz(TTabele tabela) {
    const QStringList raport = gDb->ZapiszZawartoscKolekcjiDoBazy(tabela);
    Wymagaj(raport.isEmpty(), "a record was refused");
    gDb->OdswiezZawartoscKolekcji(tabela);
}

// The records around the fuzzed one, and how many there are.
void SprawdzSasiadow() {
    TKolekcjeDanych& k = *gDb->Kolekcje();
    Wymagaj(k.Wydatki().size() == 3 && k.Przychody().size() == 3, "three rows in each table");
    const TWydatek* przed = PoKwocie(k.Wydatki(), Kwoty[0]);
    const TWydatek* po = PoKwocie(k.Wydatki(), Kwoty[2]);
    Wymagaj(przed && po, "the expenses around it");
    Wymagaj(przed->Komentarz() == QStringLiteral("przed") &&
                przed->Zalacznik() == QStringLiteral("załącznik przed") &&
                po->Komentarz() == QStringLiteral("po") && po->Zalacznik() == QStringLiteral("załącznik po"),
            "the expenses around it are intact");
    for (const auto& w : k.Wydatki())
        Wymagaj(w->IdKategoriaWydatki() == 1 && w->IdKategoriaOszczednosci() == 1 && w->IdOsoba() == 1 &&
                    SameDateTime(w->Data(), Data) && !w->ZlecenieStale(),
                "every other column of the expenses");
    const TPrzychod* przychodPrzed = PoKwocie(k.Przychody(), Kwoty[0]);
    const TPrzychod* przychodPo = PoKwocie(k.Przychody(), Kwoty[2]);
    Wymagaj(przychodPrzed && przychodPo && przychodPrzed->Komentarz() == QStringLiteral("przed") &&
                przychodPo->Komentarz() == QStringLiteral("po"),
            "the incomes around it are intact");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    // A batch that fails is a finding: its box ends the run.
    TPrezenterKomunikatow::Ustaw(
        [](const QString& tytul, const QString& tekst, TPrezenterKomunikatow::TIkona) {
            std::fprintf(stderr, "%s: %s\n", qUtf8Printable(tytul), qUtf8Printable(tekst));
            std::abort();
        });
    gFolder = std::make_unique<QTemporaryDir>();
    Wymagaj(gFolder->isValid(), "a temporary folder");
    gDb = std::make_unique<TProjektDB>(
        std::make_unique<TPlikiDB>(gFolder->filePath(QStringLiteral("DataFile.dat"))));
    TPolaczenieSQLite& baza = gDb->Polaczenie();
    // The file is thrown away at the end: no need to wait for the disk.
    baza.Wykonaj(QStringLiteral("PRAGMA synchronous = OFF; PRAGMA journal_mode = MEMORY;"));
    baza.Wykonaj(QStringLiteral("INSERT INTO KategorieWydatkow VALUES (1, 'Jedzenie', 0, 10);"
                                "INSERT INTO KategoriePrzychodow VALUES (1, 'Pensja', 0, 10);"
                                "INSERT INTO KategorieOszczednosci VALUES (1, 'Konto', 0, 1, 0, 10);"
                                "INSERT INTO Osoby VALUES (1, 'Jan', 'Kowalski', NULL, NULL, NULL, 0, 10);"));
    gDb->WczytajDaneZTabelDoKolekcji(TTabele::Pusta);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dane, size_t rozmiar) {
    // Up to three texts, split at 0xFF bytes (which UTF-8 never holds): the
    // expense's comment and attachment, then the income's comment.
    const QList<QByteArray> czesci =
        QByteArray::fromRawData(reinterpret_cast<const char*>(dane), static_cast<qsizetype>(rozmiar))
            .split('\xff');
    // Decoded keeping an initial U+FEFF, so texts that begin with one are
    // among those written and read back.
    const auto tekst = [](const QByteArray& bajty) { return TekstZUtf8(bajty.constData(), bajty.size()); };
    const QString komentarz = tekst(czesci.value(0));
    const QString zalacznik = tekst(czesci.value(1));
    const QString komentarzPrzychodu = czesci.size() > 2 ? tekst(czesci.value(2)) : komentarz;

    TPolaczenieSQLite& baza = gDb->Polaczenie();
    baza.Wykonaj(QStringLiteral("DELETE FROM Wydatki; DELETE FROM Przychody; DELETE FROM StanOszczednosci;"));

    WstawRekordy(komentarz, zalacznik, komentarzPrzychodu);
    Zapisz(TTabele::Wydatki);
    Zapisz(TTabele::Przychody);
    SprawdzSasiadow();
    TWydatek* wydatek = PoKwocie(gDb->Kolekcje()->Wydatki(), Kwoty[1]);
    TPrzychod* przychod = PoKwocie(gDb->Kolekcje()->Przychody(), Kwoty[1]);
    Wymagaj(wydatek && przychod, "the fuzzed records came back");
    Wymagaj(wydatek->Komentarz() == PoZapisie(komentarz), "the expense's comment as inserted");
    Wymagaj(wydatek->Zalacznik() == PoZapisie(zalacznik), "the expense's attachment as inserted");
    Wymagaj(przychod->Komentarz() == PoZapisie(komentarzPrzychodu), "the income's comment as inserted");

    // The same texts through an update, comment and attachment swapped.
    wydatek->SetKomentarz(zalacznik);
    wydatek->SetZalacznik(komentarz);
    wydatek->SetZmiany(TTypModyfikacji::Zmieniono);
    przychod->SetKomentarz(zalacznik);
    przychod->SetZmiany(TTypModyfikacji::Zmieniono);
    Zapisz(TTabele::Wydatki);
    Zapisz(TTabele::Przychody);
    SprawdzSasiadow();
    wydatek = PoKwocie(gDb->Kolekcje()->Wydatki(), Kwoty[1]);
    przychod = PoKwocie(gDb->Kolekcje()->Przychody(), Kwoty[1]);
    Wymagaj(wydatek && przychod, "the updated records came back");
    Wymagaj(wydatek->Komentarz() == PoZapisie(zalacznik), "the expense's comment as updated");
    Wymagaj(wydatek->Zalacznik() == PoZapisie(komentarz), "the expense's attachment as updated");
    Wymagaj(przychod->Komentarz() == PoZapisie(zalacznik), "the income's comment as updated");
    return 0;
}
