// Any bytes read as a bank's CSV, with the banks' layouts and with a layout
// of debit and credit columns: no crash, no read outside the input, either
// operations that hold together or a message naming the file.

#include "ProfileBankow.h"
#include "TCzytnikCSV.h"
#include "TZrodloWierszy.h"
#include "WyciagFuzz.h"

namespace {

std::vector<TProfilCSV> Profile() {
    std::vector<TProfilCSV> profile = ProfileBankow();
    TProfilCSV obciazeniaIUznania;
    obciazeniaIUznania.Nazwa = QStringLiteral("Obciążenia i uznania");
    obciazeniaIUznania.Naglowek = {QStringLiteral("Data"), QStringLiteral("Obciążenie"),
                                   QStringLiteral("Uznanie")};
    obciazeniaIUznania.Data = QStringLiteral("Data");
    obciazeniaIUznania.Obciazenie = QStringLiteral("Obciążenie");
    obciazeniaIUznania.Uznanie = QStringLiteral("Uznanie");
    obciazeniaIUznania.FormatyDaty = {QStringLiteral("dd.MM.yyyy")};
    profile.push_back(obciazeniaIUznania);
    return profile;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dane, size_t rozmiar) {
    static const std::vector<TProfilCSV> profile = Profile();
    const WyciagFuzz::TPlik plik(dane, rozmiar);
    WyciagFuzz::Czytaj([&] {
        TZrodloWierszy zrodlo(plik.Sciezka());
        QStringList naglowek;
        const int numer = TCzytnikCSV::Rozpoznaj(zrodlo, profile, &naglowek);
        std::vector<TWyciag> wyciagi;
        if (numer >= 0) {
            wyciagi.push_back(TCzytnikCSV::Czytaj(zrodlo, profile[size_t(numer)]));
        }
        return wyciagi;
    });
    return 0;
}
