#pragma once

#include <QFrame>

// Shown over a ledger without any category (a new file, the first start):
// nothing in the window can plan or record money until categories exist, so
// the bar says so and offers the two ways to begin.
class TPasekPierwszegoUruchomienia : public QFrame {
    Q_OBJECT

public:
    explicit TPasekPierwszegoUruchomienia(QWidget* rodzic = nullptr);

signals:
    void DomyslneKategorie();
    void DanePrzykladowe();
};
