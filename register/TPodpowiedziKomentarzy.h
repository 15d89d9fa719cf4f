#pragma once

#include "TOperacjeRejestru.h"

#include <QCompleter>
#include <QHash>
#include <QString>

class QStringListModel;
class TKolekcjeDanych;

// The comments typed before, offered as the comment field is typed (the
// most recent first, matched from the start, case ignored), each with the
// latest entry that bore it, for the quick fill.
class TPodpowiedziKomentarzy : public QCompleter {
public:
    struct TOstatni {
        bool Przychod = false;
        TTransakcjaRejestru Dane;
    };

    explicit TPodpowiedziKomentarzy(QObject* rodzic);

    // Every live expense's and income's comment; none without a ledger.
    void Wypelnij(const TKolekcjeDanych* kolekcje);
    // The latest entry with the comment, or none.
    const TOstatni* Ostatni(const QString& komentarz) const;

private:
    QStringListModel* fModel;
    QHash<QString, TOstatni> fOstatnie;
};
