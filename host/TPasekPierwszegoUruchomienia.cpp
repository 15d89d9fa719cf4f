/*
 * Builds the bar that explains an empty ledger and offers two buttons. The bar writes nothing
 * itself: each click is passed on as one of its two signals, and whoever owns the bar does the
 * work.
 */
#include "TPasekPierwszegoUruchomienia.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

TPasekPierwszegoUruchomienia::TPasekPierwszegoUruchomienia(QWidget* rodzic) : QFrame(rodzic) {
    // The style sheet below selects by this name, which keeps the background and border off the
    // label and the buttons; rename both together.
    setObjectName(QStringLiteral("PierwszeUruchomienie"));
    setStyleSheet(
        QStringLiteral("#PierwszeUruchomienie { background: #e8f1fb; border-bottom: 1px solid #8fb3da; }"));
    auto* tekst = new QLabel(QStringLiteral("Ten plik z danymi nie ma jeszcze żadnych kategorii, więc nie ma "
                                            "czego planować ani wpisywać. Zacznij od domyślnych kategorii "
                                            "wydatków, przychodów i oszczędności albo obejrzyj program na "
                                            "danych przykładowych."),
                             this);
    tekst->setWordWrap(true);
    auto* domyslne = new QPushButton(QStringLiteral("Zapisz domyślne kategor&ie"), this);
    domyslne->setObjectName(QStringLiteral("btn_DomyslneKategorie"));
    auto* przykladowe = new QPushButton(QStringLiteral("W&ypełnij danymi przykładowymi"), this);
    przykladowe->setObjectName(QStringLiteral("btn_DanePrzykladowe"));
    przykladowe->setToolTip(QStringLiteral(
        "Zapisuje domyślne kategorie, dwie osoby oraz losowe wydatki, przychody i oszczędności"));
    auto* uklad = new QHBoxLayout(this);
    uklad->setContentsMargins(8, 6, 8, 6);
    // Only the text stretches, so the buttons keep their natural width and the wrapped label takes
    // the rest.
    uklad->addWidget(tekst, 1);
    uklad->addWidget(domyslne);
    uklad->addWidget(przykladowe);
    // Signals connected straight to signals; the checked flag of clicked() is dropped.
    connect(domyslne, &QPushButton::clicked, this, &TPasekPierwszegoUruchomienia::DomyslneKategorie);
    connect(przykladowe, &QPushButton::clicked, this, &TPasekPierwszegoUruchomienia::DanePrzykladowe);
}
