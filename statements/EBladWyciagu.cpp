/*
 * Both constructors only compose the message passed to EBlad; no place or field is kept apart from
 * the text. The file is named without its folders, and an empty field name leaves just the line
 * number.
 */
#include "EBladWyciagu.h"

#include <QFileInfo>

namespace {

QString TekstBledu(const QString& plik, int64_t wiersz, const QString& pole, const QString& opis,
                   EBladWyciagu::TMiejsce miejsce) {
    const QString nazwa = QFileInfo(plik).fileName();
    if (pole.isEmpty()) {
        // The texts go into one arg call, so a "%1" inside a file name or description is not
        // replaced in turn.
        return QStringLiteral("Plik „%1”, wiersz %2: %3").arg(nazwa, QString::number(wiersz), opis);
    }
    const QString rodzaj =
        miejsce == EBladWyciagu::TMiejsce::Element ? QStringLiteral("element") : QStringLiteral("pole");
    return QStringLiteral("Plik „%1”, wiersz %2, %3 „%4”: %5")
        .arg(nazwa, QString::number(wiersz), rodzaj, pole, opis);
}

} // namespace

EBladWyciagu::EBladWyciagu(const QString& plik, int64_t wiersz, const QString& pole, const QString& opis,
                           TMiejsce miejsce)
    : EBlad(TekstBledu(plik, wiersz, pole, opis, miejsce)) {}

EBladWyciagu::EBladWyciagu(const QString& plik, const QString& opis)
    : EBlad(QStringLiteral("Plik „%1”: %2").arg(QFileInfo(plik).fileName(), opis)) {}
