/*
 * Works out what an expense being typed does to the month and year figures of its category, and
 * words the result as one line of text. Policz takes the stored figures from Przeglad, adds the
 * typed amount, takes out the row being changed, and then picks the marks and the wording.
 * Przeglad computes a year at its first use and keeps it in fPrzeglady, so later calls for that
 * year reuse it. Odswiez must follow a change in the collections, or the kept figures stay old.
 * The collections are held by reference and must outlive the object.
 */
#include "TLiniaLimitu.h"

#include "FunkcjeWspolne.h"

#include <algorithm>

namespace {

QString Kwota(double kwota) {
    return FormatujKwote(kwota, 2);
}

QString Procent(double wartosc, double limit) {
    return FormatujLiczbe(TPozycjaPrzegladu::ProcentWidoczny(wartosc, limit), 0) + QStringLiteral(" %");
}

QString Slowa(TPozycjaPrzegladu::TStan miesiac, TPozycjaPrzegladu::TStan rok) {
    using TStan = TPozycjaPrzegladu::TStan;
    // The order of the tests matters: both limits exceeded must be tried before either alone, and
    // nearness counts just when neither is exceeded.
    if (miesiac == TStan::Ponad && rok == TStan::Ponad)
        return QStringLiteral(" — ponad limit miesięczny i roczny");
    if (miesiac == TStan::Ponad)
        return QStringLiteral(" — ponad limit miesięczny");
    if (rok == TStan::Ponad)
        return QStringLiteral(" — ponad limit roczny");
    if (miesiac == TStan::Blisko || rok == TStan::Blisko)
        return QStringLiteral(" — blisko limitu");
    return QStringLiteral(" — w limicie");
}

} // namespace

TLiniaLimitu::TLiniaLimitu(const TKolekcjeDanych& kolekcje, TDateTime teraz)
    : fKolekcje(kolekcje), fTeraz(teraz) {}

void TLiniaLimitu::Odswiez(TDateTime teraz) {
    fTeraz = teraz;
    std::map<uint16_t, TPrzegladRoku> stare;
    // Emptying the cache first makes Przeglad compute each year anew with the new moment, while
    // the old map still supplies the list of years. References handed out earlier end with the old
    // map.
    stare.swap(fPrzeglady);
    for (const auto& [rok, przeglad] : stare)
        Przeglad(rok);
}

const TPrzegladRoku& TLiniaLimitu::Przeglad(uint16_t rok) {
    auto it = fPrzeglady.find(rok);
    if (it == fPrzeglady.end()) {
        TPrzegladRoku::TUstawienia ustawienia;
        ustawienia.Rok = rok;
        ustawienia.Teraz = fTeraz;
        // A hidden category still has its limit and its spending.
        ustawienia.PokazujUkryte = true;
        // Later insertions into a std::map do not move its elements, so the returned reference
        // holds until Odswiez.
        it = fPrzeglady.emplace(rok, TPrzegladRoku::Policz(fKolekcje, ustawienia)).first;
    }
    return it->second;
}

TLiniaLimitu::TWynik TLiniaLimitu::Policz(const TWpis& wpis, const QString& opisKategorii,
                                          const std::optional<TWpis>& dotychczasowy) {
    TWynik w;
    const int rok = YearOf(wpis.Data);
    const int miesiac = MonthOf(wpis.Data);
    // Outside these years the result keeps its defaults with an empty text.
    if (rok < 1 || rok > 9999)
        return w;
    // Null for a category with neither a limit nor spending in that year; the figures before then
    // stay 0 and the line says there is no limit.
    const TPozycjaPrzegladu* p = Przeglad(static_cast<uint16_t>(rok)).Znajdz(wpis.IdKategorii);
    if (p) {
        w.MiesiacPrzed = p->Miesiace[static_cast<size_t>(miesiac - 1)];
        w.RokPrzed = p->WydanoWRoku;
        w.LimitMiesieczny = p->LimitMiesieczny;
        w.Plan = p->PlanRoczny();
        w.MaOgraniczenie = p->MaOgraniczenie;
        w.Sugestia = p->Mediana12;
    }
    w.MiesiacPo = w.MiesiacPrzed + wpis.Kwota;
    w.RokPo = w.RokPrzed + wpis.Kwota;
    // The old amount is taken out just where it was counted. Changing 100 in March to 150 in April
    // raises the year by 50 and April by the full 150.
    if (dotychczasowy && dotychczasowy->IdKategorii == wpis.IdKategorii &&
        YearOf(dotychczasowy->Data) == rok) {
        w.RokPo -= dotychczasowy->Kwota;
        if (MonthOf(dotychczasowy->Data) == miesiac)
            w.MiesiacPo -= dotychczasowy->Kwota;
    }
    const QString poTym = dotychczasowy ? QStringLiteral("po tej zmianie") : QStringLiteral("po tym wydatku");
    const QString nazwaMiesiaca = PobierzNazweMiesiaca(wpis.Data);

    if (!w.MaOgraniczenie) {
        w.Tekst = QStringLiteral("%1 — brak limitu na %2; %3: %4 %5")
                      .arg(opisKategorii)
                      .arg(rok)
                      .arg(nazwaMiesiaca, Kwota(w.MiesiacPo), poTym);
        if (w.Sugestia)
            w.Tekst += QStringLiteral("; sugerowany limit miesięczny: %1 (mediana)").arg(Kwota(*w.Sugestia));
        return w;
    }

    const TStan stanMiesiaca = TPozycjaPrzegladu::Stan(w.MiesiacPo, w.LimitMiesieczny);
    const TStan stanRoku = TPozycjaPrzegladu::Stan(w.RokPo, w.Plan);
    // Picking the worse mark by max relies on the enum values rising with severity.
    w.Stan = std::max(stanMiesiaca, stanRoku);

    QString czescMiesiaca;
    // With just a yearly limit there is nothing to take a percentage of, so the month shows
    // amounts.
    if (w.LimitMiesieczny > 0)
        czescMiesiaca = QStringLiteral("%1: %2 z %3 (%4), %5 %6")
                            .arg(nazwaMiesiaca, Kwota(w.MiesiacPrzed), Kwota(w.LimitMiesieczny),
                                 Procent(w.MiesiacPrzed, w.LimitMiesieczny), poTym,
                                 Procent(w.MiesiacPo, w.LimitMiesieczny));
    else
        czescMiesiaca = QStringLiteral("%1: %2, %3 %4 (bez limitu miesięcznego)")
                            .arg(nazwaMiesiaca, Kwota(w.MiesiacPrzed), poTym, Kwota(w.MiesiacPo));
    const QString czescRoku = QStringLiteral("rok: %1 z %2 (%3), %4 %5")
                                  .arg(Kwota(w.RokPrzed), Kwota(w.Plan), Procent(w.RokPrzed, w.Plan), poTym,
                                       Procent(w.RokPo, w.Plan));
    w.Tekst = opisKategorii + QStringLiteral(" — ") + czescMiesiaca + QStringLiteral("; ") + czescRoku +
              Slowa(stanMiesiaca, stanRoku);
    return w;
}
