/*
 * Shows the ledger's past imports as table rows and undoes the selected one. The table is the only
 * state kept between calls: Wypelnij writes each import's Id and its readable values into the
 * cells, and the button's handler and CofnijWybrany read them back from there. Column positions
 * and the word "cofnięty" therefore have to stay the same in all three places. After a successful
 * undo the table is filled again from the project.
 */
#include "TOknoHistoriiImportow.h"

#include "TImportWyciagu.h"
#include "TOknoKomunikatu.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

TOknoHistoriiImportow::TOknoHistoriiImportow(TProjektDB& projekt, QWidget* rodzic)
    : QDialog(rodzic), fProjekt(projekt) {
    setWindowTitle(QStringLiteral("Historia importów"));
    auto* uklad = new QVBoxLayout(this);
    fTabela = new QTableWidget(this);
    fTabela->setAccessibleName(QStringLiteral("Historia importów"));
    // KolumnaStanu is the index of the last column, 6, so seven columns are made. The labels below
    // and the komorki array in Wypelnij must keep the same number and order.
    fTabela->setColumnCount(KolumnaStanu + 1);
    fTabela->setHorizontalHeaderLabels({QStringLiteral("Kiedy"), QStringLiteral("Plik"),
                                        QStringLiteral("Wydatki"), QStringLiteral("Przychody"),
                                        QStringLiteral("Przelewy"), QStringLiteral("Pominięte"),
                                        QStringLiteral("Stan")});
    fTabela->setSelectionBehavior(QAbstractItemView::SelectRows);
    fTabela->setSelectionMode(QAbstractItemView::SingleSelection);
    fTabela->setEditTriggers(QAbstractItemView::NoEditTriggers);
    fTabela->verticalHeader()->hide();
    fTabela->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    fTabela->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    uklad->addWidget(fTabela);
    auto* przyciski = new QDialogButtonBox(this);
    fCofnij = przyciski->addButton(QStringLiteral("&Cofnij import"), QDialogButtonBox::ActionRole);
    przyciski->addButton(QStringLiteral("Zamknij"), QDialogButtonBox::RejectRole);
    uklad->addWidget(przyciski);
    connect(fCofnij, &QPushButton::clicked, this, [this] { CofnijWybrany(); });
    connect(przyciski, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The row number is tested first, because item() gives null for row -1 and its text could not
    // be read. An import already undone is recognised by the text of its state cell.
    connect(fTabela, &QTableWidget::itemSelectionChanged, this, [this] {
        const int wiersz = fTabela->currentRow();
        fCofnij->setEnabled(wiersz >= 0 &&
                            fTabela->item(wiersz, KolumnaStanu)->text() != QStringLiteral("cofnięty"));
    });
    Wypelnij();
    resize(720, 360);
}

void TOknoHistoriiImportow::Wypelnij() {
    const std::vector<TImportWyciagu::TImportZHistorii> historia = TImportWyciagu(fProjekt).Historia();
    // The row count is set before any setItem call, since QTableWidget has no place for an item
    // outside its rows.
    fTabela->setRowCount(int(historia.size()));
    for (int i = 0; i < int(historia.size()); ++i) {
        const auto& import = historia[size_t(i)];
        const QString komorki[] = {import.Kiedy.toString(QStringLiteral("dd.MM.yyyy hh:mm")),
                                   QFileInfo(import.Plik).fileName(),
                                   QString::number(import.Wydatki),
                                   QString::number(import.Przychody),
                                   QString::number(import.Przelewy),
                                   QString::number(import.Pominiete),
                                   import.Cofniety ? QStringLiteral("cofnięty")
                                                   : QStringLiteral("zaimportowany")};
        for (int k = 0; k <= KolumnaStanu; ++k) {
            auto* komorka = new QTableWidgetItem(komorki[k]);
            // The cast picks QVariant's 64-bit constructor whichever type int64_t is on the
            // platform. CofnijWybrany takes the Id back from column 0 with toLongLong.
            komorka->setData(Qt::UserRole, qlonglong(import.Id));
            // The cell shows the bare file name, so the tooltip is where two files of one name in
            // different folders can be told apart.
            if (k == 1) {
                komorka->setToolTip(import.Plik);
            }
            fTabela->setItem(i, k, komorka);
        }
    }
    // Selecting comes after the cells are in place, because the selection handler reads the state
    // cell of the current row.
    if (fTabela->rowCount() > 0) {
        fTabela->selectRow(0);
    }
    // The button is set here as well: on a refill row 0 may be selected already, and then no
    // selection signal comes. The test for an empty history stands first, so front() is not called
    // on an empty vector.
    fCofnij->setEnabled(!historia.empty() && !historia.front().Cofniety);
}

bool TOknoHistoriiImportow::CofnijWybrany() {
    const int wiersz = fTabela->currentRow();
    if (wiersz < 0) {
        return false;
    }
    const int64_t id = fTabela->item(wiersz, 0)->data(Qt::UserRole).toLongLong();
    try {
        TImportWyciagu import(fProjekt);
        const int zmienione = import.ZmienioneOdImportu(id);
        // Column 4 holds the number of transfers as text. With "0" the question leaves them out;
        // with "2" it names them too.
        const bool przelewy = fTabela->item(wiersz, 4)->text() != QStringLiteral("0");
        // Both values go into one arg() call, which replaces the places in a single pass, so a
        // file name that itself contains "%1" is shown as it is.
        QString pytanie =
            QStringLiteral("Usunąć wydatki i przychody%1 dodane przez import pliku „%2” (tak, jak są "
                           "teraz), przywracając saldo rachunku?")
                .arg(przelewy ? QStringLiteral(" oraz przelewy między rachunkami") : QString(),
                     fTabela->item(wiersz, 1)->text());
        if (zmienione > 0) {
            pytanie += QStringLiteral("\rOd importu zmieniono %1 z nich.").arg(zmienione);
        }
        // Any answer other than Tak leaves before Cofnij is called.
        if (TOknoKomunikatu::Pokaz(this, QStringLiteral("Cofnij import"), pytanie,
                                   TOknoKomunikatu::TIkona::Ostrzezenie,
                                   TOknoKomunikatu::TPrzyciski::TakNie) != TOknoKomunikatu::TOdpowiedz::Tak) {
            return false;
        }
        const auto wynik = import.Cofnij(id);
        // A failure can come as a result with Udany false or as an exception. Either way the
        // reason is shown, and fZmieniono and the table stay as they were.
        if (!wynik.Udany) {
            TOknoKomunikatu::Pokaz(this, QStringLiteral("BŁĄD !!!"),
                                   QStringLiteral("Import nie został cofnięty !!!\r") + wynik.Blad,
                                   TOknoKomunikatu::TIkona::Blad, TOknoKomunikatu::TPrzyciski::OK);
            return false;
        }
    } catch (const std::exception& e) {
        TOknoKomunikatu::Pokaz(this, QStringLiteral("BŁĄD !!!"), QString::fromUtf8(e.what()),
                               TOknoKomunikatu::TIkona::Blad, TOknoKomunikatu::TPrzyciski::OK);
        return false;
    }
    // The flag is not cleared by later calls, so one undo is enough for Zmieniono() to report a
    // change. The refill then selects the first row again.
    fZmieniono = true;
    Wypelnij();
    return true;
}
