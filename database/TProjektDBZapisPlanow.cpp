#include "FunkcjeWspolne.h"
#include "TProjektDBZapis.h"

// Plans, bank deposits and deposit offers: no checks, no report lines, no
// balance snapshot; every list is walked from the first record to the last.

namespace {

// The offer's two free texts count as absent when only blanks remain, and
// each carries its own trailing separator.
QString OpcjonalnyTekstOferty(const QString& tekst) {
    return JestPustyTekst(tekst) ? QStringLiteral("NULL,") : SQLTekst(tekst) + QLatin1Char(',');
}

} // namespace

void TProjektDB::ZbudujPoleceniaPlanow(TZapis& zapis) {
    for (const auto& p : fKolekcje->Plany())
        if (p)
            ZbudujPoleceniePlanu(zapis, *p);
}

void TProjektDB::ZbudujPoleceniePlanu(TZapis& zapis, const TPlan& p) {
    static const QStringList Kolumny{QStringLiteral("Nazwa"),
                                     QStringLiteral("Kwota"),
                                     QStringLiteral("IdKategorii"),
                                     QStringLiteral("Wykonany"),
                                     QStringLiteral("DodanyDoKolekcji"),
                                     QStringLiteral("TypPlanu"),
                                     QStringLiteral("Data"),
                                     QStringLiteral("Komentarz")};
    switch (p.Zmiany()) {
    case TTypModyfikacji::BezZmian:
        break;
    case TTypModyfikacji::Zmieniono:
        zapis.Aktualizuj(Kolumny,
                         {SQLTekst(p.Nazwa()), SQLKwota(p.Kwota()), SQLLiczba(p.IdKategorii()),
                          SQLBool(p.Wykonany()), SQLBool(p.DodanyDoKolekcji()), SQLLiczba(p.TypPlanu()),
                          SQLDataCzas(p.Data()), SQLTekstOpcjonalny(p.Komentarz())},
                         p.Id());
        break;
    case TTypModyfikacji::Dodano:
        // The two flags are each followed by a comma and a blank; the file
        // has always been written this way.
        zapis.Polecenia.append(
            QStringLiteral("INSERT INTO \"") + zapis.NazwaTabeli +
            QStringLiteral("\" (\"Nazwa\", \"Kwota\", \"IdKategorii\", \"Wykonany\", \"DodanyDoKolekcji\", "
                           "\"TypPlanu\", \"Data\", \"Komentarz\" ) VALUES(") +
            SQLTekst(p.Nazwa()) + QLatin1Char(',') + SQLKwota(p.Kwota()) + QLatin1Char(',') +
            SQLLiczba(p.IdKategorii()) + QLatin1Char(',') + SQLBool(p.Wykonany()) + QStringLiteral(", ") +
            SQLBool(p.DodanyDoKolekcji()) + QStringLiteral(", ") + SQLLiczba(p.TypPlanu()) +
            QLatin1Char(',') + SQLDataCzas(p.Data()) + QLatin1Char(',') + SQLTekstOpcjonalny(p.Komentarz()) +
            QStringLiteral(");"));
        break;
    case TTypModyfikacji::Usunieto:
        zapis.Usun(p.Id());
        break;
    }
}

void TProjektDB::ZbudujPoleceniaLokat(TZapis& zapis) {
    static const QStringList Kolumny{QStringLiteral("Nazwa"),           QStringLiteral("Kwota"),
                                     QStringLiteral("DataRozpoczecia"), QStringLiteral("OkresLokaty"),
                                     QStringLiteral("JednostkaLokaty"), QStringLiteral("IdHarmonogramLokaty"),
                                     QStringLiteral("Aktywna")};
    for (const auto& l : fKolekcje->Lokaty()) {
        if (!l)
            continue;
        const auto wartosci = [&l] {
            // A deposit runs from the start of its first day.
            return QStringList{SQLTekst(l->Nazwa()),
                               SQLKwota(l->Kwota()),
                               SQLDataCzas(DateOf(l->DataRozpoczecia())),
                               SQLLiczba(l->OkresLokaty()),
                               SQLLiczba(static_cast<int8_t>(l->JednostkaLokaty())),
                               SQLLiczba(l->IdHarmonogramLokaty()),
                               SQLBool(l->Aktywna())};
        };
        switch (l->Zmiany()) {
        case TTypModyfikacji::BezZmian:
            break;
        case TTypModyfikacji::Zmieniono:
            zapis.Aktualizuj(Kolumny, wartosci(), l->Id());
            break;
        case TTypModyfikacji::Dodano:
            zapis.Wstaw(
                QLatin1StringView("\" (\"Nazwa\", \"Kwota\", \"DataRozpoczecia\", \"OkresLokaty\", "
                                  "\"JednostkaLokaty\", \"IdHarmonogramLokaty\", \"Aktywna\") VALUES("),
                wartosci());
            break;
        case TTypModyfikacji::Usunieto:
            zapis.Usun(l->Id());
            break;
        }
    }
}

void TProjektDB::ZbudujPoleceniaHarmonogramowLokat(TZapis& zapis) {
    const QString teraz = SQLDataCzas(zapis.Teraz);
    for (const auto& h : fKolekcje->HarmonogramyLokatBankowych()) {
        if (!h || h->Zmiany() == TTypModyfikacji::BezZmian)
            continue;
        const QString okres = SQLLiczba(h->OkresDepozytu());
        const QString jednostka = SQLLiczba(static_cast<int8_t>(h->JednostkaDepozytu()));
        const QString staleOprocentowanie = SQLBool(h->OprocentowanieStaleWCalymOkresieLokaty());
        const QString oprocentowanie = SQLKwota(h->OprocentowanieWSkaliRoku());
        const QString kapitalizacja = SQLLiczba(static_cast<int8_t>(h->Kapitalizacja()));
        const QString minimum = SQLKwota(h->KwotaMinimalna());
        const QString maksimum = SQLKwota(h->KwotaMaksymalna());
        const QString konto = SQLBool(h->WymaganeKontoOsobisteWTymBanku());
        const QString zerwanie = SQLBool(h->MozliwoscWczesniejszegoZerwaniaLokaty());
        const QString warunki = OpcjonalnyTekstOferty(h->WarunkiWczesniejszegoZerwaniaLokaty());
        const QString informacje = OpcjonalnyTekstOferty(h->PozostaleInformacje());
        const QString uzytkownika = SQLBool(h->HarmonogramDodanyPrzezUzytkownika());
        switch (h->Zmiany()) {
        case TTypModyfikacji::BezZmian:
            break;
        case TTypModyfikacji::Zmieniono:
            zapis.Polecenia.append(
                QStringLiteral("UPDATE \"") + zapis.NazwaTabeli + QStringLiteral("\" SET ") +
                QStringLiteral("\"Bank\"=") + SQLTekst(h->Bank()) + QLatin1Char(',') +
                QStringLiteral("\"Nazwa\"=") + SQLTekst(h->NazwaHarmonogramu()) + QLatin1Char(',') +
                QStringLiteral("\"OkresDepozytu\"=") + okres + QLatin1Char(',') +
                QStringLiteral("\"JednostkaDepozytu\"=") + jednostka + QLatin1Char(',') +
                QStringLiteral("\"OprocentowanieStaleWCalymOkresieLokaty\"=") + staleOprocentowanie +
                QLatin1Char(',') + QStringLiteral("\"OprocentowanieWSkaliRoku\"=") + oprocentowanie +
                QLatin1Char(',') + QStringLiteral("\"Kapitalizacja\"=") + kapitalizacja + QLatin1Char(',') +
                QStringLiteral("\"KwotaMinimalna\"=") + minimum + QLatin1Char(',') +
                QStringLiteral("\"KwotaMaksymalna\"=") + maksimum + QLatin1Char(',') +
                QStringLiteral("\"WymaganeKontoOsobisteWTymBanku\"=") + konto + QLatin1Char(',') +
                QStringLiteral("\"MozliwoscWczesniejszegoZerwaniaLokaty\"=") + zerwanie + QLatin1Char(',') +
                QStringLiteral("\"WarunkiWczesniejszegoZerwaniaLokaty\"=") + warunki +
                QStringLiteral("\"PozostaleInformacje\"=") + informacje +
                QStringLiteral("\"HarmonogramDodanyPrzezUzytkownika\"=") + uzytkownika + QLatin1Char(',') +
                QStringLiteral("\"DataDodania\"=") + teraz + QStringLiteral(" WHERE \"Id\"=") +
                SQLLiczba(h->Id()) + QLatin1Char(';'));
            break;
        case TTypModyfikacji::Dodano:
            zapis.Polecenia.append(
                QStringLiteral("INSERT INTO \"") + zapis.NazwaTabeli +
                QStringLiteral(
                    "\" (\"Bank\", \"Nazwa\", \"OkresDepozytu\", \"JednostkaDepozytu\", "
                    "\"OprocentowanieStaleWCalymOkresieLokaty\", \"OprocentowanieWSkaliRoku\", "
                    "\"Kapitalizacja\", \"KwotaMinimalna\", \"KwotaMaksymalna\", "
                    "\"WymaganeKontoOsobisteWTymBanku\", \"MozliwoscWczesniejszegoZerwaniaLokaty\", "
                    "\"WarunkiWczesniejszegoZerwaniaLokaty\", \"PozostaleInformacje\", "
                    "\"HarmonogramDodanyPrzezUzytkownika\", \"DataDodania\" ) VALUES(") +
                QStringList{SQLTekst(h->Bank()), SQLTekst(h->NazwaHarmonogramu()), okres, jednostka,
                            staleOprocentowanie, oprocentowanie, kapitalizacja, minimum, maksimum, konto,
                            zerwanie}
                    .join(QLatin1Char(',')) +
                QLatin1Char(',') + warunki + informacje + uzytkownika + QLatin1Char(',') + teraz +
                QStringLiteral(");"));
            break;
        case TTypModyfikacji::Usunieto:
            zapis.Usun(h->Id());
            break;
        }
    }
}
