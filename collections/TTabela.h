#pragma once

#include <QStringList>

// The column titles under which the host shows one ledger table.
class TTabela {
public:
    TTabela() = default;

    // Empties the titles.
    void Clear();
    // Empties the titles before a view's titles are appended again, so they
    // never accumulate over repeated schema runs.
    void WyczyscNazwyKolumn();

    // The list itself: callers fill it.
    QStringList& TytulyKolumn() { return fTytulyKolumn; }
    const QStringList& TytulyKolumn() const { return fTytulyKolumn; }
    // The index of the last column: 4 titles give 3, no title gives -1.
    int IleKolumn() const;

private:
    QStringList fTytulyKolumn;
};
