/*
 * Splits lines into CSV records character by character, tracking whether it is inside quotes and
 * at the start of a field; a quote still open at the end of a line pulls the next line into the
 * same record.
 */
#include "TRekordyCSV.h"

#include "EBladWyciagu.h"
#include "TZrodloWierszy.h"

bool TRekordyCSV::Nastepny(QStringList& pola) {
    pola.clear();
    QString wiersz;
    if (!fZrodlo.Nastepny(wiersz)) {
        return false;
    }
    fWiersz = fZrodlo.Numer();
    QString pole;
    bool wCudzyslowie = false;
    bool poczatekPola = true;
    qsizetype dlugoscRekordu = 0;
    for (;;) {
        dlugoscRekordu += wiersz.size();
        for (qsizetype i = 0; i < wiersz.size(); ++i) {
            const QChar znak = wiersz[i];
            if (wCudzyslowie) {
                if (znak != u'"') {
                    pole += znak;
                } else if (i + 1 < wiersz.size() && wiersz[i + 1] == u'"') {
                    pole += u'"';
                    ++i;
                } else {
                    wCudzyslowie = false;
                }
            } else if (znak == fSeparator) {
                pola.append(pole);
                pole.clear();
                poczatekPola = true;
                // Skips the reset below, so the next character still counts as the start of a
                // field.
                continue;
            } else if (znak == u'"' && poczatekPola) {
                // Only a quote that opens a field quotes it; one inside an
                // unquoted field is text, as banks write names in quotes.
                wCudzyslowie = true;
            } else {
                pole += znak;
            }
            poczatekPola = false;
        }
        if (!wCudzyslowie) {
            break;
        }
        // The length limit keeps a stray quote from drawing the rest of a large file into memory.
        if (dlugoscRekordu > TZrodloWierszy::NajdluzszyWiersz || !fZrodlo.Nastepny(wiersz)) {
            throw EBladWyciagu(fZrodlo.Sciezka(), fWiersz, QString(),
                               QStringLiteral("cudzysłów otwarty w tym wierszu nie został zamknięty."));
        }
        pole += u'\n';
    }
    // No separator follows the last field; an empty line gives one empty field.
    pola.append(pole);
    return true;
}
