#include "TProjektDB.h"

#include "FunkcjeWspolne.h"
#include "TKolekcjeDanych.h"
#include "WartosciSQL.h"

#include <cmath>
#include <limits>

// The database sums the stored rows itself; what is in memory only decides
// which of the four statements applies.
void TProjektDB::AktualizujStanOszczednosci() {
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
        polecenie = QStringLiteral(
            "INSERT INTO StanOszczednosci (Stan) VALUES ((SELECT SUM(Lokaty.Kwota) FROM Lokaty WHERE Aktywna = 1));");
    else
        polecenie = QStringLiteral("INSERT INTO StanOszczednosci (Stan) VALUES (0);");
    WykonajPolecenie(polecenie);
    UsunPowtorzoneStanyOszczednosci();
}

// Of a run of neighbouring snapshots with the same balance only the newest
// stays; the list in memory is ordered oldest first, as loaded.
void TProjektDB::UsunPowtorzoneStanyOszczednosci() {
    QList<int32_t> doUsuniecia;
    if (fKolekcje) {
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
                doUsuniecia.append((*it)->Id());
        }
    }
    if (!doUsuniecia.isEmpty()) {
        try {
            QStringList polecenia;
            polecenia.reserve(doUsuniecia.size());
            for (int32_t id : doUsuniecia)
                polecenia.append(QStringLiteral("DELETE FROM \"") + fPlikiDB->TabNameStanOszczednosci() +
                                 QStringLiteral("\" WHERE \"Id\"=") + SQLLiczba(id) + QLatin1Char(';'));
            WykonajPoleceniaWTransakcji(std::move(polecenia));
        } catch (...) {
            // The duplicates stay until the next snapshot; the balance history is intact.
        }
    }
    WczytajDaneZTabeliDoKolekcji(TTabele::StanyOszczednosci);
}
