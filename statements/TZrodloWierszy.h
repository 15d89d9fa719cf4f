#pragma once

#include <QFile>
#include <QString>
#include <QStringDecoder>
#include <array>
#include <cstdint>

enum class TKodowanieWyciagu { Rozpoznaj, Utf8, Windows1250, Iso8859_2 };

// The lines of a statement file, decoded, one at a time: a file of hundreds
// of megabytes is never held in memory. The encoding is UTF-8 (with or
// without a byte-order mark) when every byte is valid UTF-8, else
// windows-1250, as Polish banks write; ISO-8859-2 only when asked for.
class TZrodloWierszy {
public:
    // Throws EBladWyciagu when the file cannot be read, is empty or is not text.
    explicit TZrodloWierszy(const QString& sciezka,
                            TKodowanieWyciagu kodowanie = TKodowanieWyciagu::Rozpoznaj);

    // The next line without its end (LF, CRLF or CR before LF); false at the end.
    bool Nastepny(QString& wiersz);
    // The number of the line last read, from 1.
    int64_t Numer() const { return fNumer; }
    const QString& Sciezka() const { return fSciezka; }
    TKodowanieWyciagu Kodowanie() const { return fKodowanie; }
    // Back to the first line, for a second pass.
    void OdPoczatku();

    // Reads `urzadzenie` to its end. Throws for a NUL byte (not text).
    static TKodowanieWyciagu RozpoznajKodowanie(QIODevice& urzadzenie, const QString& sciezka);
    static QString NazwaKodowania(TKodowanieWyciagu kodowanie);

    // No line of a statement is longer; a longer one is not a statement.
    static constexpr qint64 NajdluzszyWiersz = 1 << 20;

private:
    QString fSciezka;
    QFile fPlik;
    TKodowanieWyciagu fKodowanie;
    // The character of every byte in a one-byte code page.
    std::array<char16_t, 256> fTablica{};
    QByteArray fBufor;
    int64_t fNumer = 0;
};
