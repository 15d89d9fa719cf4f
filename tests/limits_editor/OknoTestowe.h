/*
 * Provides the common fixture of the window tests: a project in a temporary folder, helpers that
 * put records straight into its containers, and helpers that operate the window. The usual order
 * is to add data, call Otworz(), then select through Wybierz or WybierzRok, since the latter
 * helpers work on fOkno. Message boxes go to a responder that stores each message and returns
 * fOdpowiedz, so no test waits for a user.
 */
#pragma once

#include "Kontrolka.h"
#include "TEdytorKwoty.h"
#include "TKolekcjeDanych.h"
#include "TOgraniczeniaFormGlowny.h"
#include "TOknoKomunikatu.h"
#include "TPlikiDB.h"
#include "TProjektDB.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

// A project on a fresh file whose container the test fills in memory, a
// window over it, and every message box answered and recorded.
class OknoTestowe : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(fFolder.isValid());
        fProjekt = std::make_unique<TProjektDB>(
            std::make_unique<TPlikiDB>(fFolder.filePath(QStringLiteral("DataFile.dat"))));
        // The responder is set through a static function and captures this, so it must be removed
        // before the fixture is gone.
        TOknoKomunikatu::UstawOdpowiadajacego([this](const TOknoKomunikatu::TKomunikat& k) {
            fKomunikaty.push_back(k);
            return fOdpowiedz;
        });
    }

    void TearDown() override {
        // The window goes first, while the project it points to and the responder are still there.
        fOkno.reset();
        TOknoKomunikatu::UstawOdpowiadajacego({});
    }

    TKolekcjeDanych& K() { return *fProjekt->Kolekcje(); }

    void DodajKategorie(int32_t id, const QString& opis, bool ukryta = false, int waga = 10,
                        TTypModyfikacji zmiany = TTypModyfikacji::BezZmian) {
        K().KategorieWydatki().push_back(std::make_unique<TKategoriaWydatki>(id, opis, ukryta, zmiany, waga));
    }

    void DodajWydatek(int32_t idKategorii, double ile, TDateTime data) {
        // Ids follow the size of the container, so the first expense gets 1, the second 2.
        const int32_t id = static_cast<int32_t>(K().Wydatki().size()) + 1;
        K().Wydatki().push_back(std::make_unique<TWydatek>(id, idKategorii, ile, 1, data, 1, QString(),
                                                           TTypModyfikacji::BezZmian, QString(), false));
    }

    TOgraniczenie* DodajOgraniczenie(int32_t idKategorii, double miesiac, double rok, uint16_t wRoku) {
        auto o = std::make_unique<TOgraniczenie>(idKategorii, miesiac, rok, wRoku, TTypModyfikacji::BezZmian);
        o->SetId(static_cast<int32_t>(K().Ograniczenia().size()) + 100);
        // The pointer is taken before the move empties o. The container owns the record, so
        // callers must not delete the result.
        TOgraniczenie* wynik = o.get();
        K().Ograniczenia().push_back(std::move(o));
        return wynik;
    }

    // Creates and shows the window over the project, as the module does.
    TOgraniczeniaFormGlowny& Otworz() {
        fOkno = std::make_unique<TOgraniczeniaFormGlowny>();
        // The window needs its project before show(), as it fills itself from it.
        fOkno->MyDB = fProjekt.get();
        fOkno->show();
        return *fOkno;
    }

    QStringList Pozycje() const {
        QStringList wynik;
        for (int i = 0; i < Kontrolka<QListWidget>(*fOkno, "lstbox_KatWydatkow")->count(); ++i)
            wynik << Kontrolka<QListWidget>(*fOkno, "lstbox_KatWydatkow")->item(i)->text();
        return wynik;
    }

    void Wybierz(const QString& opis) {
        const auto znalezione =
            Kontrolka<QListWidget>(*fOkno, "lstbox_KatWydatkow")->findItems(opis, Qt::MatchExactly);
        // The text must match exactly one entry. A failed ASSERT leaves this helper but not the
        // calling test, which then goes on without the selection.
        ASSERT_EQ(znalezione.size(), 1) << opis;
        Kontrolka<QListWidget>(*fOkno, "lstbox_KatWydatkow")->setCurrentItem(znalezione.first());
    }

    // Setting the index from code does not emit activated, so the signal is sent by hand. A year
    // missing from the list gives index -1 and fails here.
    void WybierzRok(int rok) {
        auto* lata = Kontrolka<QComboBox>(*fOkno, "cbb_Lata");
        const int indeks = lata->findText(QString::number(rok));
        ASSERT_GE(indeks, 0) << rok;
        lata->setCurrentIndex(indeks);
        // As a choice in the drop-down list reports it.
        emit lata->activated(indeks);
    }

    static int BiezacyRok() { return YearOf(Now()); }

    QTemporaryDir fFolder;
    // Declared after the folder and therefore destroyed before it, so the project lets go of its
    // file before the folder is deleted.
    std::unique_ptr<TProjektDB> fProjekt;
    std::unique_ptr<TOgraniczeniaFormGlowny> fOkno;
    std::vector<TOknoKomunikatu::TKomunikat> fKomunikaty;
    // Questions are declined unless a test sets Tak.
    TOknoKomunikatu::TOdpowiedz fOdpowiedz = TOknoKomunikatu::TOdpowiedz::Nie;
};
