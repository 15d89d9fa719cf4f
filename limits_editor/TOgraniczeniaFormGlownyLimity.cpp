// Editing the monthly and yearly limit of the selected category and year.
#include "TOgraniczeniaFormGlowny.h"

#include "FunkcjeWspolne.h"
#include "TEdytorKwoty.h"
#include "TJednostkaPracy.h"
#include "TKolekcjeDanych.h"

#include <QFrame>
#include <QListWidget>
#include <QSignalBlocker>

void TOgraniczeniaFormGlowny::PrzygotujEdytory() {
    const QString wzorzec = QStringLiteral("0.00 #.## %1").arg(UstawieniaFormatowania.CurrencyString);
    for (TEdytorKwoty* edytor : {spine_MaxMiesiac, spine_MaxRok}) {
        const QSignalBlocker blokada(edytor);
        edytor->setMaximum(fMaksymalnaWartoscWProgramie);
        edytor->UstawMaksymalnaDlugosc(fMaksymalnaDlugoscKwoty);
        edytor->UstawWzorzecWyswietlania(wzorzec);
        edytor->setValue(0);
    }
}

void TOgraniczeniaFormGlowny::UstawEdytory(double miesiac, double rok) {
    // The blockers let go even when a setter throws, so the editors never
    // stay deaf to the user.
    const QSignalBlocker blokadaMiesiaca(spine_MaxMiesiac);
    const QSignalBlocker blokadaRoku(spine_MaxRok);
    spine_MaxMiesiac->setValue(miesiac);
    spine_MaxRok->setValue(rok);
}

void TOgraniczeniaFormGlowny::PokazOstrzezenie() {
    const double rok = spine_MaxRok->value();
    pan_Warning->setVisible(rok != 0 && rok < 12 * spine_MaxMiesiac->value());
}

void TOgraniczeniaFormGlowny::spine_MaxMiesiacChange() {
    TKolekcjeDanych* kolekcje = Kolekcje();
    const bool wybrano = !lstbox_KatWydatkow->selectedItems().isEmpty();
    if (kolekcje && wybrano && JestWybranyRok()) {
        // The edit waits in memory for "Zapisz i zamknij", which saves the
        // whole table.
        TJednostkaPracy(*kolekcje).UstawOgraniczenie(WybranaKategoria(), WybranyRok(),
                                                     spine_MaxMiesiac->value(), spine_MaxRok->value());
        OdswiezListe();
    }
    PokazOstrzezenie();
}

void TOgraniczeniaFormGlowny::btn_UstawZRokuClick() {
    spine_MaxMiesiac->setValue(spine_MaxRok->value() / 12);
    PokazOstrzezenie();
}

void TOgraniczeniaFormGlowny::btn_UstawZMiesiacaClick() {
    spine_MaxRok->setValue(spine_MaxMiesiac->value() * 12);
    PokazOstrzezenie();
}

void TOgraniczeniaFormGlowny::sbtn_UsunOgraniczenieClick() {
    spine_MaxMiesiac->setValue(0);
    spine_MaxRok->setValue(0);
    pan_Warning->hide();
    OdswiezListe();
}
