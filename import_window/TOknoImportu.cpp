/*
 * Takes a bank statement from a file to the ledger. The static Importuj reads the file, settles
 * its CSV layout, its accounts and the fallback categories, and only then prepares the rows and
 * opens the preview. In the preview the rows live in fModel; its signals keep the summary, the
 * hint and the import button up to date, and Zapisz passes the rows to fImport. Layouts, account
 * links and rules are handed over as soon as they are settled, and cancelling the preview does not
 * take them back here.
 */
#include "TOknoImportu.h"

#include "EBlad.h"
#include "FunkcjeWspolne.h"
#include "KontaImportu.h"
#include "KwotaWyciagu.h"
#include "ProfileImportu.h"
#include "TEdytorKategorii.h"
#include "TImportWyciagu.h"
#include "TKolekcjeDanych.h"
#include "TModelImportu.h"
#include "TOknoKomunikatu.h"
#include "TOknoMapowaniaCSV.h"
#include "TProjektDB.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTableView>
#include <QVBoxLayout>
#include <optional>

namespace {

// Which savings entry an account met for the first time is: a new one named
// after it, or one the ledger has. -2 when the user cancels, -1 for a new one.
int32_t WybierzOszczednosc(QWidget* rodzic, TKolekcjeDanych& kolekcje,
                           const KontaImportu::TPytanie& pytanie) {
    // The texts in pozycje and the numbers in id run in parallel: place 0 is the new entry with
    // -1, and each entry offered below is added to both. Adding to one list alone would link the
    // account to the wrong entry.
    QStringList pozycje{QStringLiteral("Nowa kategoria oszczędności „%1” z saldem %2")
                            .arg(KontaImportu::NazwaNowegoKonta(pytanie.Klucz),
                                 KwotaWyciagu::Tekst(pytanie.SaldoPoczatkowe))};
    std::vector<int32_t> id{-1};
    for (const auto& oszczednosc : kolekcje.Oszczednosci()) {
        // Entries that are null, read-only or marked as deleted are left out before either list
        // grows, so the places still agree.
        if (!oszczednosc || oszczednosc->IsReadOnly() || oszczednosc->Zmiany() == TTypModyfikacji::Usunieto) {
            continue;
        }
        QString nazwa;
        // The name stays empty when no category has the entry's category id; the comment and the
        // number in front still describe the entry.
        for (const auto& kategoria : kolekcje.KategorieOszczednosci()) {
            if (kategoria && kategoria->Id() == oszczednosc->IdKategoriaOszczednosci()) {
                nazwa = kategoria->Opis();
            }
        }
        if (!oszczednosc->Komentarz().isEmpty()) {
            nazwa += QStringLiteral(" – ") + oszczednosc->Komentarz();
        }
        // Two entries may read alike; the choice is told by its place.
        pozycje << QStringLiteral("%1. %2").arg(pozycje.size()).arg(nazwa);
        id.push_back(oszczednosc->Id());
    }
    // The earlier choice is preselected only if it is still offered. With id {-1, 4, 9} and
    // Dotychczasowa 9 the place is 2; if entry 9 has been deleted since, it is 0, the new entry.
    const auto dotychczasowa = std::find(id.begin(), id.end(), pytanie.Dotychczasowa);
    const int biezaca =
        pytanie.Dotychczasowa >= 0 && dotychczasowa != id.end() ? int(dotychczasowa - id.begin()) : 0;
    // The question has three forms: an account number met for the first time, a file without a
    // number whose earlier entry is preselected, and a file without a number and with no such
    // entry. A biezaca above 0 is what tells the last two apart.
    const QString tekst =
        !pytanie.BezNumeru
            ? QStringLiteral("Rachunek %1 nie był jeszcze importowany.\nKtórą pozycją oszczędności jest?")
                  .arg(pytanie.Klucz)
        : biezaca > 0
            ? QStringLiteral("Plik (%1) nie podaje numeru rachunku.\nKtórą pozycją oszczędności jest ten "
                             "rachunek? Poprzednio był nią ten, który jest wybrany.")
                  .arg(pytanie.Klucz)
            : QStringLiteral("Plik (%1) nie podaje numeru rachunku.\nKtórą pozycją oszczędności jest ten "
                             "rachunek?")
                  .arg(pytanie.Klucz);
    bool wybrano = false;
    // The list is not editable, so the answer is one of the offered texts. The box returns the
    // text and not its place, hence the search for it afterwards.
    const QString wybor = QInputDialog::getItem(rodzic, QStringLiteral("Rachunek wyciągu"), tekst, pozycje,
                                                biezaca, false, &wybrano);
    const qsizetype numer = pozycje.indexOf(wybor);
    // Cancelling has to differ from -1, which asks for a new entry, so the caller can stop the
    // import instead of creating one.
    return wybrano && numer >= 0 ? id[size_t(numer)] : -2;
}

} // namespace

TOknoImportu::TOknoImportu(TProjektDB& projekt, const QString& sciezka, TPlikWyciagu plik,
                           std::vector<TPozycjaImportu> pozycje, QWidget* rodzic)
    : QDialog(rodzic), fProjekt(projekt), fSciezka(sciezka), fPlik(std::move(plik)),
      fImport(std::make_unique<TImportWyciagu>(projekt)) {
    setWindowTitle(QStringLiteral("Import wyciągu – %1").arg(QFileInfo(sciezka).fileName()));
    auto* uklad = new QVBoxLayout(this);
    QString naglowek =
        QStringLiteral("%1, %2: %3")
            .arg(fPlik.Format, Liczebnik(int(fPlik.Wyciagi.size()), "wyciąg", "wyciągi", "wyciągów"),
                 Liczebnik(int(fPlik.LiczbaOperacji()), "operacja", "operacje", "operacji"));
    if (fPlik.PominieteNiezaksiegowane > 0) {
        naglowek += QStringLiteral("; pominięte niezaksięgowane: %1").arg(fPlik.PominieteNiezaksiegowane);
    }
    auto* etykieta = new QLabel(naglowek, this);
    etykieta->setWordWrap(true);
    uklad->addWidget(etykieta);
    // Each mismatch found in the file gets its own label above the table. It informs only: whether
    // the import button is enabled is decided in Odswiez from the counts of rows.
    for (const QString& niezgodnosc : fPlik.Niezgodnosci()) {
        auto* uwaga = new QLabel(QStringLiteral("Uwaga: ") + niezgodnosc, this);
        uwaga->setWordWrap(true);
        uwaga->setStyleSheet(QStringLiteral("color: #8A4B00;"));
        uklad->addWidget(uwaga);
    }

    // The rows move into the model, which holds them from here on; every later step reads them
    // through Pozycje() or Pozycja(). The collections are dereferenced, so the project must have
    // them before this window is made.
    fModel = new TModelImportu(std::move(pozycje), *projekt.Kolekcje(), this);
    fTabela = new QTableView(this);
    fTabela->setModel(fModel);
    fTabela->setAccessibleName(QStringLiteral("Operacje wyciągu"));
    // The view does not take ownership of a delegate, so the table is given as its parent to have
    // it deleted in time.
    fTabela->setItemDelegateForColumn(TModelImportu::Kategoria, new TEdytorKategorii(fTabela));
    fTabela->setSelectionBehavior(QAbstractItemView::SelectRows);
    fTabela->setSelectionMode(QAbstractItemView::SingleSelection);
    fTabela->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                             QAbstractItemView::AnyKeyPressed);
    fTabela->verticalHeader()->hide();
    fTabela->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The texts share what the figures leave, so the window fits a small screen.
    fTabela->horizontalHeader()->setSectionResizeMode(TModelImportu::Tytul, QHeaderView::Stretch);
    fTabela->horizontalHeader()->setSectionResizeMode(TModelImportu::Kontrahent, QHeaderView::Stretch);
    uklad->addWidget(fTabela, 1);

    fPodpowiedz = new QLabel(this);
    fPodpowiedz->setWordWrap(true);
    uklad->addWidget(fPodpowiedz);
    fPodsumowanie = new QLabel(this);
    fPodsumowanie->setWordWrap(true);
    uklad->addWidget(fPodsumowanie);

    auto* przyciski = new QDialogButtonBox(this);
    auto* dlaKontrahenta = przyciski->addButton(QStringLiteral("Ta kategoria dla całego &kontrahenta"),
                                                QDialogButtonBox::ActionRole);
    auto* regula = przyciski->addButton(QStringLiteral("Utwórz &regułę"), QDialogButtonBox::ActionRole);
    fImportuj = przyciski->addButton(QStringLiteral("&Importuj"), QDialogButtonBox::AcceptRole);
    przyciski->addButton(QStringLiteral("Anuluj"), QDialogButtonBox::RejectRole);
    fImportuj->setDefault(true);
    uklad->addWidget(przyciski);
    connect(dlaKontrahenta, &QPushButton::clicked, this, [this] { ZastosujDlaKontrahenta(); });
    connect(regula, &QPushButton::clicked, this, [this] { UtworzRegule(); });
    // The window closes only after a successful write. When Zapisz returns false, the preview
    // stays open with the user's ticks and categories, ready for another try.
    connect(fImportuj, &QPushButton::clicked, this, [this] {
        if (Zapisz()) {
            accept();
        }
    });
    connect(przyciski, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* skrotRegula = new QShortcut(QKeySequence(QStringLiteral("Ctrl+R")), this);
    connect(skrotRegula, &QShortcut::activated, this, [this] { UtworzRegule(); });
    auto* skrotKontrahent = new QShortcut(QKeySequence(QStringLiteral("Ctrl+K")), this);
    connect(skrotKontrahent, &QShortcut::activated, this, [this] { ZastosujDlaKontrahenta(); });
    connect(fModel, &TModelImportu::ZmienionoWybor, this, [this] { Odswiez(); });
    connect(
        fModel, &QAbstractItemModel::dataChanged, this,
        [this](const QModelIndex& od, const QModelIndex&, const QList<int>&) {
            // Only the top left cell of the change is looked at: the hint is renewed when a change
            // starts in the category column and stays as it is after a change that starts in
            // another one.
            if (od.column() == TModelImportu::Kategoria) {
                // The hint names what a rule would be built on, so it chooses as UtworzRegule
                // does: the other party or, when that is empty, the title.
                const TPozycjaImportu& p = fModel->Pozycja(od.row());
                const QString kto =
                    p.Operacja.Kontrahent.isEmpty() ? p.Operacja.Tytul : p.Operacja.Kontrahent;
                fPodpowiedz->setText(
                    QStringLiteral("Ctrl+R: reguła „%1” → %2 na następne wyciągi; Ctrl+K: ta kategoria dla "
                                   "wszystkich operacji tego kontrahenta.")
                        .arg(kto.left(60), fModel->NazwaKategorii(p.Przychod(), p.IdKategorii)));
            }
        });
    // A current row is needed by both shortcuts, which do nothing without one. Placing it in the
    // category column lets the user start editing from the keyboard at once.
    if (fModel->rowCount() > 0) {
        fTabela->setCurrentIndex(fModel->index(0, TModelImportu::Kategoria));
    }
    // No signal has announced the rows given to the constructor, so the summary and the button get
    // their first state here.
    Odswiez();
    // Room for the titles where the screen has it; never more than the screen.
    QSize rozmiar(960, 560);
    // Width and height are limited separately to nine tenths of the free screen: on 1000 by 600
    // the window becomes 900 by 540, on a large screen it stays 960 by 560.
    if (const QScreen* ekran = screen()) {
        rozmiar = rozmiar.boundedTo(ekran->availableSize() * 0.9);
    }
    resize(rozmiar);
}

TOknoImportu::~TOknoImportu() = default;

QString TOknoImportu::Podsumowanie() const {
    return TekstPodsumowania(TImportWyciagu::Podsumuj(fModel->Pozycje()));
}

// Expenses and incomes are named even when there are none, while transfers appear only if there
// are some.
QString TOknoImportu::TekstPodsumowania(const TImportWyciagu::TPodsumowanie& p) {
    QString tekst =
        QStringLiteral("Do zaimportowania: %1 (%2), %3 (%4)")
            .arg(Liczebnik(p.Wydatki, "wydatek", "wydatki", "wydatków"), KwotaWyciagu::Tekst(p.Wydano),
                 Liczebnik(p.Przychody, "przychód", "przychody", "przychodów"),
                 KwotaWyciagu::Tekst(p.Wplynelo));
    if (p.Przelewy > 0) {
        tekst += QStringLiteral(", %1 między rachunkami (%2)")
                     .arg(Liczebnik(p.Przelewy, "przelew", "przelewy", "przelewów"),
                          KwotaWyciagu::Tekst(p.Przeniesiono));
    }
    // One skipped row of any sort is enough to list all three counts, so 0, 2 and 0 are shown
    // together.
    if (p.Zaimportowane + p.Podobne + p.Odznaczone > 0) {
        tekst += QStringLiteral("; pominięte: %1 wcześniej, %2, %3")
                     .arg(Liczebnik(p.Zaimportowane, "zaimportowana", "zaimportowane", "zaimportowanych"),
                          Liczebnik(p.Podobne, "podobna", "podobne", "podobnych"),
                          Liczebnik(p.Odznaczone, "odznaczona", "odznaczone", "odznaczonych"));
    }
    return tekst;
}

void TOknoImportu::Odswiez() {
    // The text and the button come from the same count, so they cannot disagree. With neither an
    // expense nor an income to write, the button is disabled.
    const TImportWyciagu::TPodsumowanie p = TImportWyciagu::Podsumuj(fModel->Pozycje());
    fPodsumowanie->setText(TekstPodsumowania(p));
    fImportuj->setEnabled(p.Wydatki + p.Przychody > 0);
}

void TOknoImportu::Blad(const QString& tresc) {
    TOknoKomunikatu::Pokaz(this, QStringLiteral("BŁĄD !!!"), tresc, TOknoKomunikatu::TIkona::Blad,
                           TOknoKomunikatu::TPrzyciski::OK);
}

bool TOknoImportu::Zapisz() {
    // Exceptions are turned into a message here because this runs from a button's slot, and Qt
    // does not support exceptions leaving a slot.
    try {
        TImportWyciagu::TPodsumowanie podsumowanie;
        const auto wynik = fImport->Importuj(fSciezka, fPlik.Format, fModel->Pozycje(), podsumowanie);
        if (!wynik.Udany) {
            Blad(QStringLiteral("Wyciąg nie został zaimportowany !!!\r") + wynik.Blad);
            return false;
        }
        return true;
    } catch (const std::exception& e) {
        Blad(QString::fromUtf8(e.what()));
        return false;
    }
}

void TOknoImportu::ZastosujDlaKontrahenta() {
    const QModelIndex biezacy = fTabela->currentIndex();
    if (!biezacy.isValid()) {
        return;
    }
    // The hint is written after the call, because a dataChanged signal sent by the model meanwhile
    // would put its own text there.
    const int zmienione = fModel->UstawKategorieKontrahenta(biezacy.row());
    fPodpowiedz->setText(QStringLiteral("Zmieniono kategorię operacji tego kontrahenta: %1.").arg(zmienione));
}

bool TOknoImportu::UtworzRegule() {
    const QModelIndex biezacy = fTabela->currentIndex();
    if (!biezacy.isValid()) {
        return false;
    }
    // This is a reference into the model's rows, not a copy, so the closing hint reads the row as
    // it stands after the category has been spread.
    const TPozycjaImportu& p = fModel->Pozycja(biezacy.row());
    // A negative id means the row has no category, and a rule would have nothing to propose; the
    // method leaves without a message.
    if (p.IdKategorii < 0) {
        return false;
    }
    TRegulaImportu regula;
    // The rule gets one condition, not both: the other party when the row has one, otherwise the
    // whole title as the text to look for.
    if (p.Operacja.Kontrahent.isEmpty()) {
        regula.TytulZawiera = p.Operacja.Tytul;
    } else {
        regula.Kontrahent = p.Operacja.Kontrahent;
    }
    regula.Przychod = p.Przychod();
    regula.IdKategorii = p.IdKategorii;
    regula.IdOsoby = p.IdOsoby;
    // The rule is saved before the other rows change. If saving fails, the reason is shown and the
    // preview keeps its categories.
    try {
        RegulyImportu::Dodaj(fProjekt.Polaczenie(), regula);
    } catch (const std::exception& e) {
        Blad(QStringLiteral("Reguła nie została zapisana !!!\r") + QString::fromUtf8(e.what()));
        return false;
    }
    fModel->UstawKategorieKontrahenta(biezacy.row());
    fPodpowiedz->setText(
        QStringLiteral("Zapisano regułę: „%1” → %2.")
            .arg((regula.Kontrahent.isEmpty() ? regula.TytulZawiera : regula.Kontrahent).left(60),
                 fModel->NazwaKategorii(p.Przychod(), p.IdKategorii)));
    return true;
}

bool TOknoImportu::Importuj(QWidget* rodzic, TProjektDB& projekt, const QString& sciezka) {
    // No preview window exists yet while the file is being read, so messages take the caller's
    // widget as their parent.
    const auto blad = [&](const QString& tresc) {
        TOknoKomunikatu::Pokaz(rodzic, QStringLiteral("BŁĄD !!!"), tresc, TOknoKomunikatu::TIkona::Blad,
                               TOknoKomunikatu::TPrzyciski::OK);
    };
    try {
        std::optional<TPlikWyciagu> wczytany;
        // An unknown layout leads to the inner loop, which ends only with the file read or with a
        // return. The file is therefore not read again with the saved layouts afterwards.
        while (!wczytany) {
            try {
                wczytany = TCzytnikWyciagow::Wczytaj(sciezka, ProfileImportu::Wczytaj(projekt.Polaczenie()));
            } catch (const ENieznanyUkladCSV& nieznany) {
                // A layout is kept only once it reads the file whole.
                TOknoMapowaniaCSV mapowanie(sciezka, nieznany.Naglowek(), nieznany.Separator(), rodzic);
                // The mapping window is made once, outside this loop, so the user's choices are
                // still there when a layout failed and the window opens again.
                while (!wczytany) {
                    if (mapowanie.exec() != QDialog::Accepted || !mapowanie.Profil()) {
                        return false;
                    }
                    try {
                        // Only the layout just described is passed, without the saved ones, so
                        // success shows that this very layout reads the file.
                        wczytany = TCzytnikWyciagow::Wczytaj(sciezka, {*mapowanie.Profil()});
                    } catch (const EBladWyciagu& zle) {
                        blad(QStringLiteral("Układ nie pasuje do pliku:\r") + zle.Komunikat());
                    }
                }
                // If saving the layout throws, the import ends with that message, although the
                // file itself has been read.
                ProfileImportu::Zapisz(projekt.Polaczenie(), *mapowanie.Profil());
            }
        }
        TPlikWyciagu plik = std::move(*wczytany);
        TImportWyciagu import(projekt);
        // The default person is checked before any question about accounts, so nothing is created
        // for an import that could not go on.
        if (import.DomyslnaOsoba() < 0) {
            blad(TImportWyciagu::BrakOsoby());
            return false;
        }
        std::map<QString, int32_t> konta =
            KontaImportu::Powiazania(projekt.Polaczenie(), *projekt.Kolekcje());
        for (const KontaImportu::TPytanie& pytanie : KontaImportu::DoZapytania(plik, konta)) {
            const int32_t wybor = WybierzOszczednosc(rodzic, *projekt.Kolekcje(), pytanie);
            // Cancelling one question ends the whole import. Accounts settled in earlier rounds of
            // this loop are not undone here.
            if (wybor == -2) {
                return false;
            }
            // The answer is the one the question already carried, so there is nothing to write.
            if (wybor == pytanie.Dotychczasowa) {
                continue;
            }
            // The address of id goes to UtworzKonto, which can put the new entry's number in place
            // of -1; for an existing entry the chosen number stays.
            int32_t id = wybor;
            const auto wynik = wybor == -1 ? import.UtworzKonto(pytanie.Klucz, pytanie.SaldoPoczatkowe, &id,
                                                                pytanie.Dotychczasowa)
                                           : import.PowiazKonto(pytanie.Klucz, wybor);
            if (!wynik.Udany) {
                blad(wynik.Blad);
                return false;
            }
            konta[pytanie.Klucz] = id;
        }
        // Both fallback categories are made sure of, first for expenses and then for incomes,
        // before the rows are prepared. A negative id means the category is missing.
        for (const bool przychod : {false, true}) {
            if (import.KategoriaInne(przychod) < 0) {
                if (const auto wynik = import.UtworzKategorieInne(przychod); !wynik.Udany) {
                    blad(wynik.Blad);
                    return false;
                }
            }
        }
        // The rows are prepared while plik is still whole; the next statement moves it into the
        // window.
        std::vector<TPozycjaImportu> pozycje = import.Przygotuj(plik);
        TOknoImportu okno(projekt, sciezka, std::move(plik), std::move(pozycje), rodzic);
        // The window is accepted only after Zapisz has succeeded, so true here means the write
        // went through.
        return okno.exec() == QDialog::Accepted;
    } catch (const EBlad& e) {
        // EBlad has its own handler ahead of the general one so that its Komunikat() is shown
        // instead of what().
        blad(e.Komunikat());
    } catch (const std::exception& e) {
        blad(QString::fromUtf8(e.what()));
    }
    return false;
}
