#include "TProjektDB.h"

#include "FunkcjeWspolne.h"
#include "TKolekcjeDanych.h"
#include "WartosciSQL.h"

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
QStringList TProjektDB::PoleceniaUsunieciaPowtorzonychStanow() {
    QStringList polecenia;
    if (!fKolekcje || !fPlikiDB)
        return polecenia;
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
            polecenia.append(QStringLiteral("DELETE FROM \"") + fPlikiDB->TabNameStanOszczednosci() +
                             QStringLiteral("\" WHERE \"Id\"=") + SQLLiczba((*it)->Id()) + QLatin1Char(';'));
    }
    return polecenia;
}
