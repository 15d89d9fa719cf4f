// The launcher's work on a ledger without a window: starting data, backup,
// integrity check and the year overview as text or CSV.
#include "TUruchamiacz.h"

#include "EBlad.h"
#include "ESQLiteBlad.h"
#include "TArkuszPrzegladu.h"
#include "TDrukPrzegladu.h"
#include "TKolekcjeDanych.h"
#include "TKopiaBazyDanych.h"
#include "TPlikiDB.h"
#include "TPrezenterKomunikatow.h"
#include "TProjektDB.h"
#include "TPrzegladRoku.h"
#include "TSpojnoscBazyDanych.h"
#include "TTekstPrzegladu.h"
#include "TZapisPliku.h"
#include "WyjscieKonsoli.h"

#include <QFileInfo>

#include <functional>
#include <new>
#include <optional>
#include <sqlite3.h>
#include <vector>

namespace {

// Prints the data layer's boxes and counts its errors while it lives: a
// failed batch is shown and the operation goes on, so the count is how a
// caller learns of it.
class TLicznikBledowBazy {
public:
    // The handler is shared by the whole process, so the one it displaces is kept for the
    // destructor. The lambda holds this object's address, which ties the handler's life to the
    // counter's.
    TLicznikBledowBazy() {
        fPoprzedni = TPrezenterKomunikatow::Ustaw(
            [this](const QString& tytul, const QString& tekst, TPrezenterKomunikatow::TIkona ikona) {
                // Boxes with another icon are printed too but leave the count alone, so a warning
                // does not turn a run into a failure.
                if (ikona == TPrezenterKomunikatow::TIkona::Blad)
                    ++fBledy;
                TPrezenterKomunikatow::PokazNaStandardowymWyjsciuBledow(tytul, tekst, ikona);
            });
    }
    // Must run before the object is gone, or the next box would write into a dead counter. Nested
    // counters have to end in reverse order for the right handler to come back.
    ~TLicznikBledowBazy() { TPrezenterKomunikatow::Ustaw(fPoprzedni); }
    // A copy would restore the old handler a second time, while the installed lambda still counted
    // in the first object.
    TLicznikBledowBazy(const TLicznikBledowBazy&) = delete;
    TLicznikBledowBazy& operator=(const TLicznikBledowBazy&) = delete;

    int Bledy() const { return fBledy; }

private:
    TPrezenterKomunikatow::TFunkcja fPoprzedni;
    int fBledy = 0;
};

// The backup's outcome; true when the copy was made.
bool WypiszWynikKopii(const QString& wynik) {
    WypiszWynik(wynik);
    // The outcome is known only from its wording: a text that does not begin with exactly this
    // sentence counts as a failed backup, so the two must change together.
    return wynik.startsWith(QStringLiteral("Plik bazy danych został skopiowany !!!"));
}

int IloscWierszy(TProjektDB& projekt, TTabele tabela) {
    // A table name cannot be bound as a parameter, so it is put into the text as a quoted
    // identifier. It comes from the program's own table list, not from the user.
    TZapytanieSQLite z =
        projekt.Polaczenie().Zapytanie(QStringLiteral("SELECT COUNT(*) FROM \"") +
                                       projekt.PlikiDB()->PobierzNazweTabeli(tabela) + QLatin1Char('"'));
    return z.Koniec() ? 0 : z.Int(0);
}

// The rows each table gained while zmiana ran, one line per table under
// the heading; nothing is printed when zmiana found categories in the file.
template <class F>
std::optional<std::vector<int>> PoliczNoweWiersze(TProjektDB& projekt, const std::vector<TTabele>& tabele,
                                                  const QString& naglowek, F zmiana) {
    std::vector<int> przed;
    // Counts are taken before the change and share their index with tabele, which the subtraction
    // below relies on.
    for (TTabele t : tabele)
        przed.push_back(IloscWierszy(projekt, t));
    // The change runs here, once. An empty optional means a refusal, which differs from a vector
    // of zeros: there the change ran and added no rows.
    if (zmiana() == TProjektDB::TDaneStartowe::SaKategorie)
        return std::nullopt;
    WypiszWynik(naglowek);
    std::vector<int> nowe;
    for (size_t i = 0; i < tabele.size(); ++i) {
        // A table with 3 rows before and 10 after reports 7, so rows already in the file are not
        // credited to this run.
        nowe.push_back(IloscWierszy(projekt, tabele[i]) - przed[i]);
        WypiszWynik(
            QStringLiteral("  %1: %2").arg(projekt.PlikiDB()->PobierzCaptionTabeli(tabele[i])).arg(nowe[i]));
    }
    return nowe;
}

} // namespace

// The steps run in a fixed order: starting data, backup, import, overview, check. A backup asked
// for together with an import therefore holds the ledger as it was before the import. The first
// step that fails ends the run with 1, and what earlier steps wrote stays.
int TUruchamiacz::PracujBezOkna(const QString& plik) {
    WypisujKomunikatyOkna();
    // Declared outside the try block and before the ledger, so it also catches boxes shown while
    // the ledger is opened or closed.
    TLicznikBledowBazy licznik;
    try {
        if ((fOpcje.Przeglad() || !fOpcje.Wyciag.isEmpty()) && !QFileInfo::exists(plik)) {
            // Reading an overview or importing into a mistyped path must not
            // leave a new, empty ledger behind.
            Blad(QStringLiteral("Plik bazy danych nie istnieje !!!\rPlik ten to: ") + plik);
            return 1;
        }
        if (fOpcje.OtwieraBaze()) {
            // The ledger object lives only to the end of this block, so it is destroyed before the
            // integrity check below reads the file.
            std::unique_ptr<TProjektDB> projekt = OtworzBaze(plik, fOpcje.TylkoCzyta());
            if (!projekt)
                return 1;
            // The count is passed as a function because it must be read after the writes; a plain
            // number would be the count before them.
            if (const int kod = ZapiszDaneStartowe(*projekt, [&] { return licznik.Bledy(); }); kod != 0)
                return kod;
            if (fOpcje.Kopia && !WypiszWynikKopii(projekt->UtworzKopieBazyDanych(fOpcje.FolderKopii)))
                return 1;
            if (!fOpcje.Wyciag.isEmpty() && !ImportujWyciag(*projekt))
                return 1;
            if (fOpcje.Przeglad() && !WypiszPrzeglad(*projekt))
                return 1;
        } else if (fOpcje.Kopia) {
            // Only reads the file: a mistyped path must not become a new,
            // empty ledger that is then backed up.
            TKopiaBazyDanych kopia(TPlikiDB(plik).DataFile());
            if (!WypiszWynikKopii(kopia.Utworz(fOpcje.FolderKopii)))
                return 1;
        }
        // Comes last so that it examines the file with everything this run wrote, and its result
        // becomes the exit code.
        if (fOpcje.Sprawdzenie)
            return SprawdzSpojnosc(TPlikiDB(plik).DataFile());
    } catch (const std::bad_alloc&) {
        Blad(KomunikatBrakuPamieci());
        return 1;
    } catch (const ESQLiteBlad& e) {
        // SQLite reports its own lack of memory as an error code rather than as bad_alloc; both
        // end in the same message. Handlers are tried in order, so the general std::exception
        // stays last.
        Blad(e.Kod() == SQLITE_NOMEM ? KomunikatBrakuPamieci() : e.Komunikat());
        return 1;
    } catch (const EBlad& e) {
        Blad(e.Komunikat());
        return 1;
    } catch (const std::exception& e) {
        Blad(QString::fromUtf8(e.what()));
        return 1;
    }
    return 0;
}

int TUruchamiacz::ZapiszDaneStartowe(TProjektDB& projekt, const std::function<int()>& iloscBledow) {
    if (!fOpcje.DomyslneKategorie && !fOpcje.DaneTestowe)
        return 0;
    // The writers add whatever they are asked to: a second run would give
    // every category twice. The file decides, inside the write transaction:
    // another program may have written categories since this one opened it.
    const auto odmowa = [&] {
        Blad(QStringLiteral("Baza danych zawiera już kategorie wydatków, przychodów lub oszczędności, ") +
             (fOpcje.DaneTestowe ? QStringLiteral("dane przykładowe nie zostały zapisane !!!")
                                 : QStringLiteral("domyślne kategorie nie zostały zapisane !!!")));
        return 1;
    };
    if (fOpcje.DomyslneKategorie) {
        const auto nowe = PoliczNoweWiersze(
            projekt,
            {TTabele::Kategorie_Wydatki, TTabele::Kategorie_Przychody, TTabele::Kategorie_Oszczednosci},
            QStringLiteral("Zapisane domyślne kategorie:"),
            [&] { return projekt.UtworzDomyslneKategorieWPustej(); });
        if (!nowe)
            return odmowa();
        const std::vector<int> oczekiwane = {int(projekt.DomyslneKategorieWydatkow().size()),
                                             int(projekt.DomyslneKategoriePrzychodow().size()),
                                             int(projekt.DomyslneKategorieOszczednosci().size())};
        // The error count catches a batch that failed with a box, the comparison catches rows
        // missing without one: with 10, 4 and 3 expected, 10, 3 and 3 is a failure although no
        // error was shown.
        if (iloscBledow() > 0 || *nowe != oczekiwane) {
            Blad(QStringLiteral("Nie wszystkie domyślne kategorie zostały zapisane !!!"));
            return 1;
        }
    }
    if (fOpcje.DaneTestowe) {
        const auto nowe = PoliczNoweWiersze(
            projekt,
            {TTabele::Kategorie_Wydatki, TTabele::Kategorie_Przychody, TTabele::Kategorie_Oszczednosci,
             TTabele::Osoby, TTabele::Wydatki, TTabele::Przychody, TTabele::Oszczednosci},
            QStringLiteral("Zapisane dane przykładowe:"), [&] { return projekt.WpiszDaneTestoweDoPustej(); });
        if (!nowe)
            return odmowa();
        // There are no expected numbers to compare sample data with, so the error count alone
        // decides.
        if (iloscBledow() > 0) {
            Blad(QStringLiteral("Nie wszystkie dane przykładowe zostały zapisane !!!"));
            return 1;
        }
    }
    return 0;
}

int TUruchamiacz::SprawdzSpojnosc(const QString& plik) {
    QStringList problemy;
    // BladOdczytu leaves the switch for the message at the end, which says that the check failed,
    // not that the file is damaged. The carriage returns joining the problems become line ends in
    // WypiszWynik.
    switch (TSpojnoscBazyDanych::Sprawdz(plik, problemy)) {
    case TSpojnoscBazyDanych::TWynik::Spojna:
        WypiszWynik(QStringLiteral("Plik bazy danych jest spójny."));
        return 0;
    case TSpojnoscBazyDanych::TWynik::Uszkodzona:
        WypiszWynik(QStringLiteral("Plik bazy danych jest uszkodzony !!!\r") +
                    problemy.join(QLatin1Char('\r')));
        return 1;
    case TSpojnoscBazyDanych::TWynik::BrakPliku:
        WypiszWynik(QStringLiteral("Plik bazy danych nie istnieje !!!\rPlik ten to: ") + plik);
        return 1;
    case TSpojnoscBazyDanych::TWynik::BladOdczytu:
        break;
    }
    WypiszWynik(QStringLiteral("Nie udało się sprawdzić pliku bazy danych !!!\rPlik ten to: ") + plik +
                QLatin1Char('\r') + problemy.join(QLatin1Char('\r')));
    return 1;
}

bool TUruchamiacz::WypiszPrzeglad(TProjektDB& projekt) {
    TPrzegladRoku::TUstawienia ustawienia;
    // The clock is read once, so the default year and the calculation agree even at midnight on
    // New Year's Eve.
    ustawienia.Teraz = Now();
    ustawienia.Rok =
        static_cast<uint16_t>(fOpcje.RokPrzegladu > 0 ? fOpcje.RokPrzegladu : YearOf(ustawienia.Teraz));
    const TPrzegladRoku przeglad = TPrzegladRoku::Policz(*projekt.Kolekcje(), ustawienia);
    // The text table is printed only for a year given in the options; a run that only exports
    // prints just the paths of its files.
    if (fOpcje.RokPrzegladu > 0)
        std::printf("%s", TTekstPrzegladu::Tabela(przeglad).toLocal8Bit().constData());
    // The entries refer to fOpcje and to locals of this method, so the array must not outlive the
    // call. Its order is the order of writing.
    const struct {
        const QString& plik;
        const char* rodzaj;
        std::function<bool(QString&)> zapis;
    } eksporty[] = {
        {fOpcje.Csv, "CSV",
         [&](QString& przyczyna) {
             return TZapisPliku::Zapisz(fOpcje.Csv, TTekstPrzegladu::Csv(przeglad), przyczyna);
         }},
        {fOpcje.Xlsx, "XLSX",
         [&](QString& przyczyna) {
             return TArkuszPrzegladu::Zapisz(fOpcje.Xlsx, przeglad, true, &przyczyna);
         }},
        {fOpcje.Pdf, "PDF",
         [&](QString& przyczyna) {
             // This writer returns a number instead of a bool, and only a value above zero counts
             // as success.
             return TDrukPrzegladu::Zapisz(fOpcje.Pdf, przeglad, true, &przyczyna) > 0;
         }},
    };
    for (const auto& eksport : eksporty) {
        if (eksport.plik.isEmpty())
            continue;
        QString przyczyna;
        if (!eksport.zapis(przyczyna)) {
            Blad(QStringLiteral("Nie udało się zapisać pliku %1 !!!\rPlik ten to: ")
                     .arg(QLatin1String(eksport.rodzaj)) +
                 eksport.plik + QLatin1Char('\r') + przyczyna);
            // Files written before the failure stay, and the remaining formats are not tried.
            return false;
        }
        WypiszWynik(QFileInfo(eksport.plik).absoluteFilePath());
    }
    return true;
}
