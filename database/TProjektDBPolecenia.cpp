#include "TProjektDB.h"

#include "TPrezenterKomunikatow.h"
#include "TTransakcjaSQLite.h"

#include <sqlite3.h>
#include <utility>

bool TProjektDB::WykonajPoleceniaWTransakcji(QStringList polecenia) {
    if (!PakietMozeRuszyc())
        return false;
    return !WykonajPakiet(std::move(polecenia)).has_value();
}

bool TProjektDB::WykonajPolecenie(const QString& polecenie) {
    return WykonajPoleceniaWTransakcji(QStringList{polecenie});
}

void TProjektDB::WykonajWpisanePoleceniaSQL(QStringList listaPolecen) {
    WykonajPoleceniaWTransakcji(std::move(listaPolecen));
}

void TProjektDB::WykonajPoleceniaPakietu(const QStringList& polecenia, const TWymaganeZmiany& wymaganeZmiany,
                                         const std::function<void(qsizetype)>& poWykonaniu) {
    WykonajPoleceniaPakietu(polecenia, 0, polecenia.size(), wymaganeZmiany, poWykonaniu);
}

void TProjektDB::WykonajPoleceniaPakietu(const QStringList& polecenia, qsizetype od, qsizetype doKonca,
                                         const TWymaganeZmiany& wymaganeZmiany,
                                         const std::function<void(qsizetype)>& poWykonaniu) {
    for (qsizetype i = od; i < doKonca; ++i) {
        fDataBase.Wykonaj(polecenia[i]);
        if (poWykonaniu)
            poWykonaniu(i);
        // An UPDATE of a row that another program has deleted succeeds and
        // changes nothing: the user's edit would be gone without a word.
        const auto wymagana = wymaganeZmiany.constFind(i);
        if (wymagana != wymaganeZmiany.cend() && fDataBase.IloscZmian() == 0)
            throw ESQLiteBlad(ESQLiteBlad::TGotowyKomunikat{}, SQLITE_NOTFOUND, *wymagana, polecenia[i]);
    }
}

std::optional<ESQLiteBlad> TProjektDB::WykonajPakiet(QStringList polecenia,
                                                     const TWymaganeZmiany& wymaganeZmiany) {
    if (fOperacjaWToku) {
        // Part of a larger operation: its failure ends the whole operation,
        // which rolls back and shows the error once.
        WykonajPoleceniaPakietu(polecenia, wymaganeZmiany);
        return std::nullopt;
    }
    try {
        TTransakcjaSQLite transakcja(fDataBase);
        WykonajPoleceniaPakietu(polecenia, wymaganeZmiany);
        transakcja.Zatwierdz();
        return std::nullopt;
    } catch (const ESQLiteBlad& blad) {
        // The transaction has been rolled back by now: a modal box must not
        // keep the file locked. A BEGIN that could not get the write lock is
        // a failed batch like any other.
        TPrezenterKomunikatow::Pokaz(QStringLiteral("BŁĄD !!!"), blad.Komunikat(),
                                     TPrezenterKomunikatow::TIkona::Blad);
        return blad;
    }
}

bool TProjektDB::WykonajOperacje(const std::function<void()>& praca) {
    if (fOperacjaWToku) {
        praca();
        return true;
    }
    if (fDataBase.WTransakcji())
        return false;
    try {
        TTransakcjaSQLite transakcja(fDataBase);
        fOperacjaWToku = true;
        struct TKoniecOperacji {
            bool& flaga;
            ~TKoniecOperacji() { flaga = false; }
        } koniec{fOperacjaWToku};
        praca();
        transakcja.Zatwierdz();
        return true;
    } catch (const ESQLiteBlad& blad) {
        TPrezenterKomunikatow::Pokaz(QStringLiteral("BŁĄD !!!"), blad.Komunikat(),
                                     TPrezenterKomunikatow::TIkona::Blad);
        return false;
    }
}
