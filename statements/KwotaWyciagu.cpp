/*
 * Amounts are held as whole grosze in 64 bits, so no floating-point rounding enters. Czytaj goes
 * through the text once, character by character, and sets its result only when the whole text is a
 * valid amount; Tekst turns grosze back into text for display.
 */
#include "KwotaWyciagu.h"

namespace {

bool JestOdstepemGrup(QChar znak) {
    return znak == u' ' || znak == QChar(0x00A0) || znak == QChar(0x202F) || znak == u'\'';
}

// The currency after the amount, possibly after a blank.
QStringView BezWaluty(QStringView tekst) {
    qsizetype koniec = tekst.size();
    while (koniec > 0 && tekst[koniec - 1].isLetter()) {
        --koniec;
    }
    // Only three letters or "zł" count as a currency: "12,50 PLN" becomes "12,50". Other endings
    // are left in place, and Czytaj then refuses the letters.
    const QStringView waluta = tekst.mid(koniec);
    if (waluta.size() != 3 && waluta.compare(u"zł", Qt::CaseInsensitive) != 0) {
        return tekst;
    }
    return tekst.left(koniec).trimmed();
}

// In grosze. It is checked after each digit, so calosc * 100 stays far below the int64_t range.
constexpr int64_t NajwiekszaKwota = 1'000'000'000'000'000;

} // namespace

namespace KwotaWyciagu {

bool Czytaj(QStringView tekst, QChar znakDziesietny, int64_t& grosze, bool zWaluta) {
    QStringView reszta = zWaluta ? BezWaluty(tekst.trimmed()) : tekst.trimmed();
    bool ujemna = false;
    if (!reszta.isEmpty() && (reszta[0] == u'-' || reszta[0] == u'+' || reszta[0] == QChar(0x2212))) {
        ujemna = reszta[0] != u'+';
        reszta = reszta.mid(1).trimmed();
    }
    // Whichever of comma and dot is not the decimal mark may group thousands. With a decimal
    // comma, "1.234,56" gives calosc 1234, ulamek 56 and 123456 grosze.
    const QChar drugiZnak = znakDziesietny == u',' ? u'.' : u',';
    int64_t calosc = 0;
    int cyfryCalosci = 0;
    int cyfryOdGrupy = -1; // digits since the other mark grouped them, -1 before any
    int64_t ulamek = 0;
    int cyfryUlamka = -1; // -1 before the decimal mark
    for (const QChar znak : reszta) {
        // isDigit also accepts digits of other scripts, for which subtracting '0' would give a
        // wrong value.
        if (znak.isDigit() && znak.unicode() < 128) {
            const int cyfra = znak.unicode() - u'0';
            if (cyfryUlamka >= 0) {
                if (++cyfryUlamka > 2) {
                    return false;
                }
                ulamek = ulamek * 10 + cyfra;
                continue;
            }
            calosc = calosc * 10 + cyfra;
            if (calosc * 100 >= NajwiekszaKwota) {
                return false;
            }
            ++cyfryCalosci;
            if (cyfryOdGrupy >= 0 && ++cyfryOdGrupy > 3) {
                return false;
            }
        } else if (znak == znakDziesietny && cyfryUlamka < 0) {
            if (cyfryCalosci == 0 || (cyfryOdGrupy >= 0 && cyfryOdGrupy != 3)) {
                return false;
            }
            cyfryUlamka = 0;
        } else if (cyfryUlamka < 0 && cyfryCalosci > 0 && JestOdstepemGrup(znak)) {
            // Blanks and apostrophes are skipped without touching cyfryOdGrupy; only the other
            // mark has its groups counted.
            continue;
        } else if (cyfryUlamka < 0 && cyfryCalosci > 0 && znak == drugiZnak && cyfryOdGrupy != 0) {
            if (cyfryOdGrupy > 0 && cyfryOdGrupy != 3) {
                return false;
            }
            cyfryOdGrupy = 0;
        } else {
            return false;
        }
    }
    // The last group must be complete too: with a decimal comma, "1.23" is refused rather than
    // read as 123 zł. "12," passes as 1200 grosze.
    if (cyfryCalosci == 0 || (cyfryUlamka < 0 && cyfryOdGrupy >= 0 && cyfryOdGrupy != 3)) {
        return false;
    }
    // A single decimal digit means tens of grosze: "12,5" is 1250.
    if (cyfryUlamka == 1) {
        ulamek *= 10;
    }
    grosze = calosc * 100 + ulamek;
    if (ujemna) {
        grosze = -grosze;
    }
    return true;
}

QString Tekst(int64_t grosze) {
    const bool ujemna = grosze < 0;
    // Negating as unsigned also works for the lowest int64_t, whose positive value does not fit
    // the signed type.
    const uint64_t bezZnaku = ujemna ? uint64_t(0) - uint64_t(grosze) : uint64_t(grosze);
    QString calosc = QString::number(bezZnaku / 100);
    // Going from the right keeps the earlier positions valid: 1234567 gets a space at 4, then at
    // 1, giving "1 234 567".
    for (qsizetype i = calosc.size() - 3; i > 0; i -= 3) {
        calosc.insert(i, QChar(0x00A0));
    }
    return QStringLiteral("%1%2,%3 zł")
        .arg(ujemna ? QStringLiteral("-") : QString(), calosc)
        .arg(int(bezZnaku % 100), 2, 10, QChar(u'0'));
}

} // namespace KwotaWyciagu
