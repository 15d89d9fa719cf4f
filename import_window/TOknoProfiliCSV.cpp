/*
 * Lists the saved CSV layouts by name and lets the user correct or remove the selected one. The
 * list holds just names and tooltips, so an action takes the name of the current item and works on
 * the layouts stored in the project's database, read anew for a correction. After a successful
 * change Wypelnij rebuilds the list from the database, which keeps the window in step with what is
 * stored. Exceptions from reading or writing end as a message shown by Blad, and the window stays
 * open.
 */
#include "TOknoProfiliCSV.h"

#include "ProfileImportu.h"
#include "TOknoKomunikatu.h"
#include "TOknoMapowaniaCSV.h"
#include "TProjektDB.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

TOknoProfiliCSV::TOknoProfiliCSV(TProjektDB& projekt, QWidget* rodzic) : QDialog(rodzic), fProjekt(projekt) {
    setWindowTitle(QStringLiteral("Układy plików CSV"));
    auto* uklad = new QVBoxLayout(this);
    auto* opis = new QLabel(QStringLiteral("Układy zapamiętane dla plików CSV, których program sam nie zna. "
                                           "Po usunięciu układu program zapyta o kolumny przy następnym "
                                           "imporcie takiego pliku."),
                            this);
    opis->setWordWrap(true);
    uklad->addWidget(opis);
    fLista = new QListWidget(this);
    fLista->setAccessibleName(QStringLiteral("Układy plików CSV"));
    uklad->addWidget(fLista);
    auto* przyciski = new QDialogButtonBox(this);
    // Both buttons must exist before the first Wypelnij below, which switches them on or off.
    // Their ActionRole leaves the dialog open after a click, while the RejectRole of the closing
    // button leads to reject().
    fZmien = przyciski->addButton(QStringLiteral("&Zmień…"), QDialogButtonBox::ActionRole);
    fUsun = przyciski->addButton(QStringLiteral("&Usuń"), QDialogButtonBox::ActionRole);
    przyciski->addButton(QStringLiteral("Zamknij"), QDialogButtonBox::RejectRole);
    uklad->addWidget(przyciski);
    connect(fZmien, &QPushButton::clicked, this, [this] { ZmienWybrany(); });
    connect(fUsun, &QPushButton::clicked, this, [this] { UsunWybrany(); });
    connect(fLista, &QListWidget::itemActivated, this, [this] { ZmienWybrany(); });
    connect(przyciski, &QDialogButtonBox::rejected, this, &QDialog::reject);
    Wypelnij();
    resize(520, 320);
}

// Clearing the list deletes its items, so a QListWidgetItem pointer taken before this call must
// not be used after it. When the read throws, the list stays empty and both buttons are disabled.
void TOknoProfiliCSV::Wypelnij() {
    fLista->clear();
    try {
        for (const TProfilCSV& profil : ProfileImportu::Wczytaj(fProjekt.Polaczenie())) {
            auto* element = new QListWidgetItem(profil.Nazwa, fLista);
            // The tooltip rebuilds the header line: the columns Data and Kwota with the separator
            // ; give "Data;Kwota".
            element->setToolTip(profil.Naglowek.join(profil.Separator));
        }
    } catch (const std::exception& e) {
        Blad(QStringLiteral("Nie udało się odczytać układów !!!\r") + QString::fromUtf8(e.what()));
    }
    if (fLista->count() > 0) {
        fLista->setCurrentRow(0);
    }
    fZmien->setEnabled(fLista->count() > 0);
    fUsun->setEnabled(fLista->count() > 0);
}

void TOknoProfiliCSV::Blad(const QString& tresc) {
    TOknoKomunikatu::Pokaz(this, QStringLiteral("BŁĄD !!!"), tresc, TOknoKomunikatu::TIkona::Blad,
                           TOknoKomunikatu::TPrzyciski::OK);
}

// Looks the layout up by name, lets the user edit it in TOknoMapowaniaCSV and saves the result
// under the old name's entry. A name no longer stored ends the loop without a match and gives
// false with no message.
bool TOknoProfiliCSV::ZmienWybrany() {
    const QListWidgetItem* wybrany = fLista->currentItem();
    if (!wybrany) {
        return false;
    }
    const QString nazwa = wybrany->text();
    try {
        for (const TProfilCSV& profil : ProfileImportu::Wczytaj(fProjekt.Polaczenie())) {
            if (profil.Nazwa != nazwa) {
                continue;
            }
            TOknoMapowaniaCSV okno(profil.Nazwa, profil.Naglowek, profil.Separator, this);
            okno.UstawProfil(profil);
            if (okno.exec() != QDialog::Accepted || !okno.Profil()) {
                return false;
            }
            const QString nowaNazwa = okno.Profil()->Nazwa;
            // An unchanged name skips this check, because the layout would otherwise collide with
            // its own entry in the list. Renaming A to B is refused when B is already listed.
            if (nowaNazwa != nazwa && !fLista->findItems(nowaNazwa, Qt::MatchExactly).isEmpty()) {
                Blad(QStringLiteral("Układ o nazwie „%1” już istnieje; wybierz inną nazwę.").arg(nowaNazwa));
                return false;
            }
            // What the dialog does not show of the layout stays as it was.
            TProfilCSV zmieniony = profil;
            const TProfilCSV z = *okno.Profil();
            zmieniony.Nazwa = z.Nazwa;
            zmieniony.ZnakDziesietny = z.ZnakDziesietny;
            zmieniony.FormatyDaty = z.FormatyDaty;
            zmieniony.Kodowanie = z.Kodowanie;
            zmieniony.Data = z.Data;
            zmieniony.Kwota = z.Kwota;
            zmieniony.Obciazenie = z.Obciazenie;
            zmieniony.Uznanie = z.Uznanie;
            zmieniony.Tytul = z.Tytul;
            zmieniony.Kontrahent = z.Kontrahent;
            zmieniony.RachunekKontrahenta = z.RachunekKontrahenta;
            // The old name goes along separately because zmieniony may already carry the new one.
            ProfileImportu::Zmien(fProjekt.Polaczenie(), nazwa, zmieniony);
            Wypelnij();
            // Wypelnij has selected the first row, so the corrected layout is found again by its
            // new name to keep the user's place.
            const auto znalezione = fLista->findItems(zmieniony.Nazwa, Qt::MatchExactly);
            if (!znalezione.isEmpty()) {
                fLista->setCurrentItem(znalezione.front());
            }
            return true;
        }
    } catch (const std::exception& e) {
        Blad(QStringLiteral("Układ nie został zapisany !!!\r") + QString::fromUtf8(e.what()));
    }
    return false;
}

bool TOknoProfiliCSV::UsunWybrany() {
    const QListWidgetItem* wybrany = fLista->currentItem();
    if (!wybrany) {
        return false;
    }
    const QString nazwa = wybrany->text();
    // Any answer other than Tak leaves the layout stored.
    if (TOknoKomunikatu::Pokaz(this, QStringLiteral("Usuń układ"),
                               QStringLiteral("Usunąć układ „%1”? Przy następnym imporcie takiego pliku "
                                              "program zapyta o kolumny od nowa.")
                                   .arg(nazwa),
                               TOknoKomunikatu::TIkona::Ostrzezenie,
                               TOknoKomunikatu::TPrzyciski::TakNie) != TOknoKomunikatu::TOdpowiedz::Tak) {
        return false;
    }
    try {
        ProfileImportu::Usun(fProjekt.Polaczenie(), nazwa);
    } catch (const std::exception& e) {
        Blad(QStringLiteral("Układ nie został usunięty !!!\r") + QString::fromUtf8(e.what()));
        return false;
    }
    // Reached just after a successful removal; when the last layout is gone, this also disables
    // the buttons.
    Wypelnij();
    return true;
}
