/*
 * Turns each operation of a statement into the strings by which a later import knows it again.
 * Policz builds them up from account, date and amount, then the normalised texts and the
 * reference, and numbers repeats with counters the caller keeps for the whole file. The order of
 * operations matters, as it decides those numbers.
 */
#include "OdciskiOperacji.h"

#include <QCryptographicHash>
#include <QHash>

namespace {

QString Skrot(const QString& tekst) {
    return QString::fromLatin1(QCryptographicHash::hash(tekst.toUtf8(), QCryptographicHash::Sha256).toHex());
}

} // namespace

namespace OdciskiOperacji {

QString Porownywany(const QString& tekst) {
    return tekst.simplified().toCaseFolded();
}

std::vector<TOdciskOperacji> Policz(const TWyciag& wyciag, int32_t idOszczednosci,
                                    TLicznikiOdciskow& liczniki) {
    std::vector<TOdciskOperacji> odciski;
    odciski.reserve(wyciag.Operacje.size());
    QHash<QString, int>& identyczne = liczniki.Identyczne;
    QHash<QString, int>& tegoDnia = liczniki.TegoDnia;
    const QString konto = QString::number(idOszczednosci);
    for (const TOperacjaBankowa& operacja : wyciag.Operacje) {
        const QString dzienIKwota = konto + u'|' + operacja.DataKsiegowania.toString(Qt::ISODate) + u'|' +
                                    QString::number(operacja.Grosze);
        const QString teksty = Porownywany(operacja.Tytul) + u'|' + Porownywany(operacja.Kontrahent);
        const QString calosc = dzienIKwota + u'|' + teksty + u'|' + operacja.Referencja.simplified();
        // A missing key starts from 0, so the first operation gets 1 and an identical second one
        // gets 2, hence another hash.
        const int numer = ++identyczne[calosc];
        const int numerTegoDnia = ++tegoDnia[dzienIKwota];
        // Klucz is left unhashed: entry 3, 2 May 2024, -499 grosze, first of that day, gives
        // '3|2024-05-02|-499|1'.
        odciski.push_back({Skrot(calosc + u'|' + QString::number(numer)),
                           dzienIKwota + u'|' + QString::number(numerTegoDnia), Skrot(teksty)});
    }
    return odciski;
}

} // namespace OdciskiOperacji
