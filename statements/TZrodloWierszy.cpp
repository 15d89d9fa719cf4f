/*
 * Supplies a text file line by line as decoded strings. The constructor settles the encoding, by
 * reading the file through when none was given, prepares a table for one-byte code pages and
 * rewinds; after that each call for a line reads into one shared buffer, strips the line end and
 * decodes. The line counter belongs to the file position, so both are reset together and error
 * messages name the right line.
 */
#include "TZrodloWierszy.h"

#include "EBladWyciagu.h"

#include <array>
#include <cstring>

namespace {

// Checks UTF-8 across chunk boundaries: `doDokonczenia` continuation bytes
// are still owed by the last lead byte.
class TSprawdzanieUtf8 {
public:
    void Dodaj(const QByteArray& kawalek) {
        const char* p = kawalek.constData();
        const char* koniec = p + kawalek.size();
        while (p < koniec) {
            // Runs of ASCII eight bytes at a time: most of any statement.
            if (fDoDokonczenia == 0 && koniec - p >= 8) {
                uint64_t osiem;
                std::memcpy(&osiem, p, 8);
                // The mask tests the top bit of eight bytes at once; none set means eight ASCII
                // characters.
                if ((osiem & 0x8080808080808080ULL) == 0) {
                    p += 8;
                    continue;
                }
            }
            const auto bajt = static_cast<unsigned char>(*p++);
            if (fDoDokonczenia > 0) {
                if ((bajt & 0xC0) != 0x80 || bajt < fDolnaGranica || bajt > fGornaGranica) {
                    fPoprawny = false;
                    return;
                }
                // The narrowed range applies to the first continuation byte only; the following
                // ones may be anything from 0x80 to 0xBF.
                fDolnaGranica = 0x80;
                fGornaGranica = 0xBF;
                --fDoDokonczenia;
            } else if (bajt >= 0x80) {
                if (!Rozpocznij(bajt)) {
                    fPoprawny = false;
                    return;
                }
            }
        }
    }
    bool Poprawny() const { return fPoprawny && fDoDokonczenia == 0; }

private:
    // Overlong forms, surrogates and code points beyond U+10FFFF are refused
    // through the range of the first continuation byte.
    bool Rozpocznij(unsigned char bajt) {
        fDolnaGranica = 0x80;
        fGornaGranica = 0xBF;
        // 0xC0 and 0xC1 could only begin overlong forms, so two-byte characters start at 0xC2.
        if (bajt >= 0xC2 && bajt <= 0xDF) {
            fDoDokonczenia = 1;
        } else if (bajt >= 0xE0 && bajt <= 0xEF) {
            fDoDokonczenia = 2;
            // After 0xE0 the next byte starts at 0xA0, as lower ones would encode characters that
            // fit in two bytes; after 0xED it ends at 0x9F, just below the surrogates.
            fDolnaGranica = bajt == 0xE0 ? 0xA0 : 0x80;
            fGornaGranica = bajt == 0xED ? 0x9F : 0xBF;
        } else if (bajt >= 0xF0 && bajt <= 0xF4) {
            fDoDokonczenia = 3;
            fDolnaGranica = bajt == 0xF0 ? 0x90 : 0x80;
            fGornaGranica = bajt == 0xF4 ? 0x8F : 0xBF;
        } else {
            return false;
        }
        return true;
    }

    int fDoDokonczenia = 0;
    unsigned char fDolnaGranica = 0x80, fGornaGranica = 0xBF;
    bool fPoprawny = true;
};

QStringDecoder Dekoder(TKodowanieWyciagu kodowanie) {
    switch (kodowanie) {
    case TKodowanieWyciagu::Windows1250:
        return QStringDecoder("windows-1250");
    case TKodowanieWyciagu::Iso8859_2:
        return QStringDecoder("ISO-8859-2");
    default:
        return QStringDecoder(QStringConverter::Utf8);
    }
}

} // namespace

// Plain ASCII counts as UTF-8. What fails the check is taken for windows-1250; ISO-8859-2 is not
// guessed, so a caller has to name it. The device is left at its end.
TKodowanieWyciagu TZrodloWierszy::RozpoznajKodowanie(QIODevice& urzadzenie, const QString& sciezka) {
    TSprawdzanieUtf8 utf8;
    while (!urzadzenie.atEnd()) {
        const QByteArray kawalek = urzadzenie.read(1 << 20);
        // Not at the end, yet nothing was read: a read error.
        if (kawalek.isEmpty()) {
            throw EBladWyciagu(sciezka,
                               QStringLiteral("nie można go odczytać: %1.").arg(urzadzenie.errorString()));
        }
        if (kawalek.contains('\0')) {
            throw EBladWyciagu(sciezka, QStringLiteral("nie jest plikiem tekstowym (zawiera bajt zerowy)."));
        }
        if (utf8.Poprawny()) {
            utf8.Dodaj(kawalek);
        }
    }
    return utf8.Poprawny() ? TKodowanieWyciagu::Utf8 : TKodowanieWyciagu::Windows1250;
}

QString TZrodloWierszy::NazwaKodowania(TKodowanieWyciagu kodowanie) {
    switch (kodowanie) {
    case TKodowanieWyciagu::Windows1250:
        return QStringLiteral("windows-1250");
    case TKodowanieWyciagu::Iso8859_2:
        return QStringLiteral("ISO-8859-2");
    default:
        return QStringLiteral("UTF-8");
    }
}

TZrodloWierszy::TZrodloWierszy(const QString& sciezka, TKodowanieWyciagu kodowanie)
    : fSciezka(sciezka), fPlik(sciezka), fKodowanie(kodowanie) {
    if (!fPlik.open(QIODevice::ReadOnly)) {
        throw EBladWyciagu(sciezka, QStringLiteral("nie można go otworzyć: %1.").arg(fPlik.errorString()));
    }
    if (fPlik.size() == 0 && fPlik.atEnd()) {
        throw EBladWyciagu(sciezka, QStringLiteral("jest pusty."));
    }
    if (fKodowanie == TKodowanieWyciagu::Rozpoznaj) {
        fKodowanie = RozpoznajKodowanie(fPlik, sciezka);
    }
    if (fKodowanie != TKodowanieWyciagu::Utf8) {
        QStringDecoder dekoder = Dekoder(fKodowanie);
        if (!dekoder.isValid()) {
            throw EBladWyciagu(sciezka, QStringLiteral("kodowanie %1 nie jest dostępne w tym systemie.")
                                            .arg(NazwaKodowania(fKodowanie)));
        }
        // Each byte is decoded by itself once, so reading lines later needs only a lookup; a byte
        // without a character of its own becomes U+FFFD.
        for (int bajt = 0; bajt < 256; ++bajt) {
            const char znak = char(bajt);
            const QString tekst = dekoder.decode(QByteArrayView(&znak, 1));
            fTablica[size_t(bajt)] = tekst.size() == 1 ? tekst[0].unicode() : char16_t(0xFFFD);
        }
    }
    // Detection may have read the file to its end.
    OdPoczatku();
}

void TZrodloWierszy::OdPoczatku() {
    fPlik.seek(0);
    fNumer = 0;
}

bool TZrodloWierszy::Nastepny(QString& wiersz) {
    if (fPlik.atEnd()) {
        return false;
    }
    // One buffer for every line: asking readLine for a line of at most 1 MiB
    // would allocate that much for each of them.
    if (fBufor.isEmpty()) {
        // readLine keeps one byte for a terminating zero, so this size admits one byte beyond the
        // limit, and the check below can tell a line that is too long from one that just fits.
        fBufor.resize(NajdluzszyWiersz + 2);
    }
    const qint64 dlugoscWiersza = fPlik.readLine(fBufor.data(), fBufor.size());
    ++fNumer;
    if (dlugoscWiersza < 0) {
        throw EBladWyciagu(fSciezka, fNumer, QString(),
                           QStringLiteral("nie można odczytać wiersza: %1.").arg(fPlik.errorString()));
    }
    if (dlugoscWiersza > NajdluzszyWiersz) {
        throw EBladWyciagu(fSciezka, fNumer, QString(), QStringLiteral("wiersz jest dłuższy niż 1 MiB."));
    }
    const char* bajty = fBufor.constData();
    qsizetype dlugosc = qsizetype(dlugoscWiersza);
    // Detection makes this check too, but it does not run when the caller names the encoding.
    if (std::memchr(bajty, '\0', size_t(dlugosc))) {
        throw EBladWyciagu(fSciezka, fNumer, QString(),
                           QStringLiteral("plik nie jest plikiem tekstowym (zawiera bajt zerowy)."));
    }
    // LF goes first, then CR, so both LF and CRLF line ends disappear.
    if (dlugosc > 0 && bajty[dlugosc - 1] == '\n') {
        --dlugosc;
    }
    if (dlugosc > 0 && bajty[dlugosc - 1] == '\r') {
        --dlugosc;
    }
    if (fKodowanie == TKodowanieWyciagu::Utf8) {
        wiersz = QString::fromUtf8(bajty, dlugosc);
    } else {
        // A one-byte code page: each byte is one character of the table.
        wiersz.resize(dlugosc);
        char16_t* znaki = reinterpret_cast<char16_t*>(wiersz.data());
        for (qsizetype i = 0; i < dlugosc; ++i) {
            znaki[i] = fTablica[static_cast<unsigned char>(bajty[i])];
        }
    }
    // A byte-order mark left in place would spoil the first tag or header name.
    if (fNumer == 1 && wiersz.startsWith(QChar(0xFEFF))) {
        wiersz.remove(0, 1);
    }
    return true;
}
