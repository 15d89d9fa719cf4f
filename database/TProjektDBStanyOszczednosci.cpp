#include "TProjektDB.h"

#include "FunkcjeWspolne.h"
#include "TCzytnikWierszySQLite.h"
#include "TKolekcjeDanych.h"
#include "TZapytanieSQLite.h"
#include "WartosciSQL.h"

#include <algorithm>
#include <cmath>
#include <limits>

// The database sums the stored rows itself; what is in memory only decides
// which of the four statements applies. The insert and the removal of
// repeated balances are one batch, so no file keeps half of a snapshot.
void TProjektDB::AktualizujStanOszczednosci() {
    WykonajPoleceniaWTransakcji(PoleceniaStanuOszczednosci());
    WczytajDaneZTabeliDoKolekcji(TTabele::StanyOszczednosci);
}

QStringList TProjektDB::PoleceniaStanuOszczednosci() {
    const bool oszczednosci = fKolekcje && fKolekcje->GetKolekcjaZawieraOszczednosci();
    const bool lokaty = fKolekcje && fKolekcje->GetKolekcjaZawieraAktywneLokaty();
    QString polecenie;
    if (oszczednosci && lokaty)
        polecenie = QStringLiteral(
            "INSERT INTO StanOszczednosci (Stan) VALUES (((SELECT SUM(Oszczednosci.Ile) FROM Oszczednosci) + "
            "(SELECT SUM(Lokaty.Kwota) FROM Lokaty WHERE Aktywna = 1)));");
    else if (oszczednosci)
        polecenie = QStringLiteral(
            "INSERT INTO StanOszczednosci (Stan) VALUES ((SELECT SUM(Oszczednosci.Ile) FROM Oszczednosci));");
    else if (lokaty)
        polecenie = QStringLiteral("INSERT INTO StanOszczednosci (Stan) VALUES ((SELECT SUM(Lokaty.Kwota) "
                                   "FROM Lokaty WHERE Aktywna = 1));");
    else
        polecenie = QStringLiteral("INSERT INTO StanOszczednosci (Stan) VALUES (0);");
    return QStringList{polecenie} + PoleceniaUsunieciaPowtorzonychStanow();
}

// Of a run of neighbouring snapshots with the same balance only the newest
// stays; the list in memory is ordered oldest first, as loaded, and does not
// hold the snapshot being inserted yet.
std::vector<int32_t> TProjektDB::IdPowtorzonychStanow() const {
    std::vector<int32_t> id;
    if (!fKolekcje || !fPlikiDB)
        return id;
    const auto& stany = fKolekcje->StanyOszczednosci();
    double ostatniZachowany = std::numeric_limits<double>::quiet_NaN();
    for (auto it = stany.rbegin(); it != stany.rend(); ++it) {
        if (!*it)
            continue;
        const double x = Zaokraglij((*it)->Stan(), -2);
        if (std::isnan(ostatniZachowany))
            ostatniZachowany = x;
        else if (std::fabs(x - ostatniZachowany) > 0.01)
            ostatniZachowany = x;
        else
            id.push_back((*it)->Id());
    }
    return id;
}

QStringList TProjektDB::PoleceniaUsunieciaPowtorzonychStanow() {
    QStringList polecenia;
    for (const int32_t id : IdPowtorzonychStanow())
        polecenia.append(QStringLiteral("DELETE FROM \"") + fPlikiDB->TabNameStanOszczednosci() +
                         QStringLiteral("\" WHERE \"Id\"=") + SQLLiczba(id) + QLatin1Char(';'));
    return polecenia;
}

void TProjektDB::UaktualnijStanyOszczednosci(int64_t idNowego, const std::vector<int32_t>& usuniete) {
    auto& lista = fKolekcje->StanyOszczednosci();
    std::erase_if(lista, [&](const std::unique_ptr<TStanOszczednosci>& s) {
        return s && std::find(usuniete.begin(), usuniete.end(), s->Id()) != usuniete.end();
    });
    TZapytanieSQLite z =
        fDataBase.Zapytanie(QStringLiteral("SELECT * FROM \"") + fPlikiDB->TabNameStanOszczednosci() +
                            QStringLiteral("\" WHERE \"Id\"=") + SQLLiczba(idNowego) + QLatin1Char(';'));
    TCzytnikWierszySQLite w(z, fPlikiDB->TabNameStanOszczednosci());
    const int kId = w.Kolumna("Id"), kStan = w.Kolumna("Stan"), kData = w.Kolumna("Data");
    for (; !w.Koniec(); w.Nastepny()) {
        auto stan = std::make_unique<TStanOszczednosci>(w.Int(kId), w.Real(kStan), w.Data(kData),
                                                        TTypModyfikacji::BezZmian);
        // Oldest first, as loaded; after every snapshot of the same moment.
        const auto miejsce =
            std::upper_bound(lista.begin(), lista.end(), stan->Data(),
                             [](TDateTime data, const std::unique_ptr<TStanOszczednosci>& s) {
                                 return s && data < s->Data();
                             });
        lista.insert(miejsce, std::move(stan));
    }
    fKolekcje->SetZmienionoINiezapisanoStanyOszczednosci(false);
}
