#include "TUruchamiacz.h"

#include "EBlad.h"
#include "ESQLiteBlad.h"
#include "EksportyModulu.h"
#include "TKolekcjeDanych.h"
#include "TKopiaBazyDanych.h"
#include "TOknoKomunikatu.h"
#include "TPlikiDB.h"
#include "TPrezenterKomunikatow.h"
#include "TProjektDB.h"
#include "TSpojnoscBazyDanych.h"

#ifdef PENNARO_GENERATOR
#include "GeneratorDanych.h"
#endif

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QListWidget>
#include <QStandardPaths>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <functional>
#include <new>
#include <sqlite3.h>
#include <vector>

namespace {

QString NazwaModulu() {
#if defined(_WIN32)
    return QStringLiteral("QZ.Ograniczenia.dll");
#else
    return QStringLiteral("QZ.Ograniczenia.so");
#endif
}

// The launcher's own folder first (the build tree keeps everything in bin/),
// then the module folder of an installation, relative to the launcher so
// that any prefix works. When neither holds the module, the installed place
// is the one named in the error.
QString SciezkaModulu() {
    const QDir folder(QCoreApplication::applicationDirPath());
    QStringList miejsca{folder.filePath(NazwaModulu())};
#ifdef PENNARO_FOLDER_MODULU
    miejsca << QDir::cleanPath(folder.filePath(QStringLiteral(PENNARO_FOLDER_MODULU "/") + NazwaModulu()));
#endif
    for (const QString& miejsce : miejsca)
        if (QFileInfo(miejsce).isFile())
            return miejsce;
    return miejsca.back();
}

void Wypisz(const QString& tekst) {
    std::fprintf(stderr, "%s\n", tekst.toLocal8Bit().constData());
}

// Outcomes for the user, on the standard output, one line per line of the text.
void WypiszWynik(QString tekst) {
    tekst.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    std::printf("%s\n", tekst.toLocal8Bit().constData());
    std::fflush(stdout);
}

// Nobody can answer a box without a window: write it out and take the safe answer.
void WypisujKomunikatyOkna() {
    TOknoKomunikatu::UstawOdpowiadajacego([](const TOknoKomunikatu::TKomunikat& k) {
        QString tresc = k.tresc;
        tresc.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        Wypisz(k.tytul + QStringLiteral(": ") + tresc);
        return k.przyciski == TOknoKomunikatu::TPrzyciski::OK ? TOknoKomunikatu::TOdpowiedz::OK
                                                              : TOknoKomunikatu::TOdpowiedz::Nie;
    });
}

// Prints the data layer's boxes and counts its errors while it lives: a
// failed batch is shown and the operation goes on, so the count is how a
// caller learns of it.
class TLicznikBledowBazy {
public:
    TLicznikBledowBazy() {
        fPoprzedni = TPrezenterKomunikatow::Ustaw(
            [this](const QString& tytul, const QString& tekst, TPrezenterKomunikatow::TIkona ikona) {
                if (ikona == TPrezenterKomunikatow::TIkona::Blad)
                    ++fBledy;
                TPrezenterKomunikatow::PokazNaStandardowymWyjsciuBledow(tytul, tekst, ikona);
            });
    }
    ~TLicznikBledowBazy() { TPrezenterKomunikatow::Ustaw(fPoprzedni); }
    TLicznikBledowBazy(const TLicznikBledowBazy&) = delete;
    TLicznikBledowBazy& operator=(const TLicznikBledowBazy&) = delete;

    int Bledy() const { return fBledy; }

private:
    TPrezenterKomunikatow::TFunkcja fPoprzedni;
    int fBledy = 0;
};

// Shows the data layer's boxes as the window's own while it lives, so an
// error of a batch run while the ledger opens reaches the user, not only stderr.
class TPrezenterOkien {
public:
    explicit TPrezenterOkien(QWidget* rodzic) {
        fPoprzedni = TPrezenterKomunikatow::Ustaw(
            [rodzic](const QString& tytul, const QString& tekst, TPrezenterKomunikatow::TIkona ikona) {
                const auto ikonaOkna = ikona == TPrezenterKomunikatow::TIkona::Blad ? TOknoKomunikatu::TIkona::Blad
                                       : ikona == TPrezenterKomunikatow::TIkona::Ostrzezenie
                                           ? TOknoKomunikatu::TIkona::Ostrzezenie
                                           : TOknoKomunikatu::TIkona::Informacja;
                TOknoKomunikatu::Pokaz(rodzic, tytul, tekst, ikonaOkna, TOknoKomunikatu::TPrzyciski::OK);
            });
    }
    ~TPrezenterOkien() { TPrezenterKomunikatow::Ustaw(fPoprzedni); }
    TPrezenterOkien(const TPrezenterOkien&) = delete;
    TPrezenterOkien& operator=(const TPrezenterOkien&) = delete;

private:
    TPrezenterKomunikatow::TFunkcja fPoprzedni;
};

// The backup's outcome; true when the copy was made.
bool WypiszWynikKopii(const QString& wynik) {
    WypiszWynik(wynik);
    return wynik.startsWith(QStringLiteral("Plik bazy danych został skopiowany !!!"));
}

int IloscWierszy(TProjektDB& projekt, TTabele tabela) {
    TZapytanieSQLite z =
        projekt.Polaczenie().Zapytanie(QStringLiteral("SELECT COUNT(*) FROM \"") +
                                       projekt.PlikiDB()->PobierzNazweTabeli(tabela) + QLatin1Char('"'));
    return z.Koniec() ? 0 : z.Int(0);
}

// The rows each table gained while zmiana ran, one line per table.
template <class F>
std::vector<int> PoliczNoweWiersze(TProjektDB& projekt, const std::vector<TTabele>& tabele, F zmiana) {
    std::vector<int> przed;
    for (TTabele t : tabele)
        przed.push_back(IloscWierszy(projekt, t));
    zmiana();
    std::vector<int> nowe;
    for (size_t i = 0; i < tabele.size(); ++i) {
        nowe.push_back(IloscWierszy(projekt, tabele[i]) - przed[i]);
        WypiszWynik(
            QStringLiteral("  %1: %2").arg(projekt.PlikiDB()->PobierzCaptionTabeli(tabele[i])).arg(nowe[i]));
    }
    return nowe;
}

}  // namespace

TUruchamiacz::TUruchamiacz(TOpcjeUruchomienia opcje) : fOpcje(std::move(opcje)) {}

TUruchamiacz::~TUruchamiacz() = default;

QString TUruchamiacz::KomunikatBrakuPamieci() {
    return QStringLiteral(
        "Zabrakło pamięci operacyjnej, operacja nie została wykonana !!!\rZamknij inne programy i spróbuj "
        "ponownie.");
}

QString TUruchamiacz::DomyslnyPlikDanych() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("DataFile.dat"));
}

void TUruchamiacz::Blad(const QString& tresc) const {
    TOknoKomunikatu::Pokaz(fOknoAplikacji.get(), QStringLiteral("BŁĄD !!!"), tresc, TOknoKomunikatu::TIkona::Blad,
                           TOknoKomunikatu::TPrzyciski::OK);
}

std::unique_ptr<TProjektDB> TUruchamiacz::OtworzBaze(const QString& plik) {
    try {
        return std::make_unique<TProjektDB>(std::make_unique<TPlikiDB>(plik));
    } catch (const std::bad_alloc&) {
        Blad(KomunikatBrakuPamieci());
    } catch (const ESQLiteBlad& e) {
        Blad(e.Kod() == SQLITE_NOMEM ? KomunikatBrakuPamieci() : e.Komunikat());
    } catch (const EBlad& e) {
        Blad(e.Komunikat());
    } catch (const std::exception& e) {
        Blad(QString::fromUtf8(e.what()));
    }
    return nullptr;
}

bool TUruchamiacz::WypelnijDanymiDemonstracyjnymi(const QString& plik) {
#ifdef PENNARO_GENERATOR
    try {
        // A household's few years: two dozen categories, a few expenses a day.
        TParametryGeneratora parametry;
        parametry.IloscWydatkow = 6000;
        parametry.IloscLat = 4;
        parametry.IloscKategoriiWydatkow = 24;
        GenerujDaneDemonstracyjne(plik, parametry);
        return true;
    } catch (const std::bad_alloc&) {
        Blad(KomunikatBrakuPamieci());
    } catch (const EBlad& e) {
        Blad(e.Komunikat());
    } catch (const std::exception& e) {
        Blad(QString::fromUtf8(e.what()));
    }
    return false;
#else
    Q_UNUSED(plik);
    Blad(QStringLiteral("Ta wersja programu nie potrafi tworzyć danych przykładowych !!!"));
    return false;
#endif
}

void TUruchamiacz::ZaplanujZrzutEkranu(const QString& sciezka, TKolekcjeDanych* kolekcje, QSize rozmiar) {
    // Once the module's window is up: select a category that has a limit, so the
    // picture shows the editors and the grid, take it, and close the window.
    auto* zegar = new QTimer(fOknoAplikacji.get());
    zegar->setInterval(50);
    QObject::connect(zegar, &QTimer::timeout, zegar, [zegar, sciezka, kolekcje, rozmiar] {
        QWidget* okno = QApplication::activeModalWidget();
        if (!okno)
            return;
        zegar->stop();
        if (rozmiar.isValid())
            okno->resize(rozmiar);
        auto* lista = okno->findChild<QListWidget*>(QStringLiteral("lstbox_KatWydatkow"));
        auto* lata = okno->findChild<QComboBox*>(QStringLiteral("cbb_Lata"));
        if (lista && lata) {
            int wybor = lista->count() > 0 ? 0 : -1;
            const auto rok = static_cast<uint16_t>(lata->currentText().toUShort());
            for (int i = 0; i < lista->count(); ++i) {
                const TOgraniczenie* o = kolekcje->PobierzOgraniczenieDlaKategoriiWydatku(lista->item(i)->text(), rok);
                if (o && o->MaxMiesiac() != 0) {
                    wybor = i;
                    break;
                }
            }
            if (wybor >= 0)
                lista->setCurrentRow(wybor);
        }
        QApplication::processEvents();
        const QPixmap obraz = okno->grab();
        if (obraz.save(sciezka, "PNG"))
            std::printf("%s\n", QFileInfo(sciezka).absoluteFilePath().toLocal8Bit().constData());
        else
            Wypisz(QStringLiteral("Nie udało się zapisać obrazu okna do pliku %1").arg(sciezka));
        QMetaObject::invokeMethod(okno, "reject", Qt::QueuedConnection);
    });
    zegar->start();
}

int TUruchamiacz::PracujBezOkna(const QString& plik) {
    WypisujKomunikatyOkna();
    TLicznikBledowBazy licznik;
    try {
        if (fOpcje.OtwieraBaze()) {
            std::unique_ptr<TProjektDB> projekt = OtworzBaze(plik);
            if (!projekt)
                return 1;
            if (const int kod = ZapiszDaneStartowe(*projekt, [&] { return licznik.Bledy(); }); kod != 0)
                return kod;
            if (fOpcje.Kopia && !WypiszWynikKopii(projekt->UtworzKopieBazyDanych(fOpcje.FolderKopii)))
                return 1;
        } else if (fOpcje.Kopia) {
            // Only reads the file: a mistyped path must not become a new,
            // empty ledger that is then backed up.
            TKopiaBazyDanych kopia(TPlikiDB(plik).DataFile());
            if (!WypiszWynikKopii(kopia.Utworz(fOpcje.FolderKopii)))
                return 1;
        }
        if (fOpcje.Sprawdzenie)
            return SprawdzSpojnosc(TPlikiDB(plik).DataFile());
    } catch (const std::bad_alloc&) {
        Blad(KomunikatBrakuPamieci());
        return 1;
    } catch (const ESQLiteBlad& e) {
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
    // every category twice.
    const TKolekcjeDanych& k = *projekt.Kolekcje();
    if (!k.KategorieWydatki().empty() || !k.KategoriePrzychody().empty() || !k.KategorieOszczednosci().empty()) {
        Blad(QStringLiteral("Baza danych zawiera już kategorie wydatków, przychodów lub oszczędności, ") +
             (fOpcje.DaneTestowe ? QStringLiteral("dane przykładowe nie zostały zapisane !!!")
                                 : QStringLiteral("domyślne kategorie nie zostały zapisane !!!")));
        return 1;
    }
    if (fOpcje.DomyslneKategorie) {
        WypiszWynik(QStringLiteral("Zapisane domyślne kategorie:"));
        const std::vector<int> nowe = PoliczNoweWiersze(
            projekt, {TTabele::Kategorie_Wydatki, TTabele::Kategorie_Przychody, TTabele::Kategorie_Oszczednosci},
            [&] { projekt.UtworzDomyslneKategorie(TTabele::Pusta); });
        const std::vector<int> oczekiwane = {int(projekt.DomyslneKategorieWydatkow().size()),
                                             int(projekt.DomyslneKategoriePrzychodow().size()),
                                             int(projekt.DomyslneKategorieOszczednosci().size())};
        if (iloscBledow() > 0 || nowe != oczekiwane) {
            Blad(QStringLiteral("Nie wszystkie domyślne kategorie zostały zapisane !!!"));
            return 1;
        }
    }
    if (fOpcje.DaneTestowe) {
        WypiszWynik(QStringLiteral("Zapisane dane przykładowe:"));
        PoliczNoweWiersze(projekt,
                          {TTabele::Kategorie_Wydatki, TTabele::Kategorie_Przychody, TTabele::Kategorie_Oszczednosci,
                           TTabele::Osoby, TTabele::Wydatki, TTabele::Przychody, TTabele::Oszczednosci},
                          [&] { projekt.WpiszDaneTestowe(); });
        if (iloscBledow() > 0) {
            Blad(QStringLiteral("Nie wszystkie dane przykładowe zostały zapisane !!!"));
            return 1;
        }
    }
    return 0;
}

int TUruchamiacz::SprawdzSpojnosc(const QString& plik) {
    QStringList problemy;
    switch (TSpojnoscBazyDanych::Sprawdz(plik, problemy)) {
    case TSpojnoscBazyDanych::TWynik::Spojna:
        WypiszWynik(QStringLiteral("Plik bazy danych jest spójny."));
        return 0;
    case TSpojnoscBazyDanych::TWynik::Uszkodzona:
        WypiszWynik(QStringLiteral("Plik bazy danych jest uszkodzony !!!\r") + problemy.join(QLatin1Char('\r')));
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

int TUruchamiacz::Uruchom() {
    fOknoAplikacji = std::make_unique<QWidget>();
    fOknoAplikacji->setWindowTitle(QStringLiteral("Pennaro"));

    const QString plik = fOpcje.Plik.isEmpty() ? DomyslnyPlikDanych() : fOpcje.Plik;
    if (fOpcje.BezOkna())
        return PracujBezOkna(plik);

    QString zrzut = fOpcje.ZrzutEkranu;
    if (fOpcje.BezEkranu && zrzut.isEmpty())
        zrzut = QDir::current().filePath(QStringLiteral("ograniczenia.png"));
    if (!zrzut.isEmpty())
        WypisujKomunikatyOkna();

    const TPrezenterOkien prezenter(fOknoAplikacji.get());
    std::unique_ptr<TProjektDB> projekt = OtworzBaze(plik);
    if (!projekt)
        return 1;
    if (fOpcje.Demo && !projekt->Kolekcje()->GetKolekcjaZawieraWydatki()) {
        projekt.reset();
        if (!WypelnijDanymiDemonstracyjnymi(plik))
            return 1;
        projekt = OtworzBaze(plik);
        if (!projekt)
            return 1;
    }

    QLibrary modul(SciezkaModulu());
    auto ustaw = reinterpret_cast<TSetApplicationVariables>(modul.resolve("SetApplicationVariables"));
    auto pokaz = reinterpret_cast<TShowFormQZ>(modul.resolve("ShowFormQZ"));
    if (!ustaw || !pokaz) {
        Blad(QStringLiteral("Nie udało się załadować modułu %1 !!!\r%2").arg(modul.fileName(), modul.errorString()));
        return 1;
    }

    if (!zrzut.isEmpty())
        ZaplanujZrzutEkranu(zrzut, projekt->Kolekcje(), fOpcje.RozmiarOkna);
    try {
        ustaw(fOknoAplikacji.get(), projekt.get());
        pokaz();
        // The module empties the limits list when it closes; the host reloads it.
        projekt->WczytajDaneZTabeliDoKolekcji(TTabele::Ograniczenia);
    } catch (const std::bad_alloc&) {
        Blad(KomunikatBrakuPamieci());
        return 1;
    } catch (const EBlad& e) {
        Blad(e.Komunikat());
        return 1;
    }
    return 0;
}
