/*
 * Finds out what kind of statement file it has been given and hands it to the matching reader. The
 * tests run in a fixed order: XML on the raw bytes first, then MT940 on the opening lines, and CSV
 * profiles last, for whatever is left. The readers deliver the same kind of statements, so callers
 * need not care about the format; a file that fits nothing ends in an exception.
 */
#include "TCzytnikWyciagow.h"

#include "ProfileBankow.h"
#include "TCzytnikCSV.h"
#include "TCzytnikCamt053.h"
#include "TCzytnikMT940.h"

#include <QFile>

QStringList TPlikWyciagu::Niezgodnosci() const {
    QStringList wynik;
    for (const TWyciag& wyciag : Wyciagi) {
        const QString niezgodnosc = wyciag.NiezgodnoscSald();
        if (!niezgodnosc.isEmpty()) {
            wynik.append(niezgodnosc);
        }
    }
    return wynik;
}

size_t TPlikWyciagu::LiczbaOperacji() const {
    size_t liczba = 0;
    for (const TWyciag& wyciag : Wyciagi) {
        liczba += wyciag.Operacje.size();
    }
    return liczba;
}

// The message shows at most 200 characters of the header; the fields themselves are kept whole for
// building a profile.
ENieznanyUkladCSV::ENieznanyUkladCSV(const QString& plik, const QStringList& naglowek, QChar separator)
    : EBladWyciagu(
          plik, QStringLiteral("nie jest wyciągiem MT940 ani camt.053, a jego nagłówka („%1”) nie zna żaden "
                               "układ CSV. Wskaż, w których kolumnach są data, kwota i tytuł.")
                    .arg(naglowek.join(QStringLiteral(", ")).left(200))),
      fNaglowek(naglowek), fSeparator(separator) {}

namespace {

// Decoded opening lines, for recognising the format.
QStringList PierwszeWiersze(TZrodloWierszy& zrodlo, int ile) {
    QStringList wiersze;
    QString wiersz;
    while (wiersze.size() < ile && zrodlo.Nastepny(wiersz)) {
        wiersze.append(wiersz);
    }
    // Without the rewind the reader that follows would miss these lines.
    zrodlo.OdPoczatku();
    return wiersze;
}

// An XML document opens with '<' after any byte-order mark and blanks; it
// may be one line of any length, so it is not read as lines.
bool JestXml(const QString& sciezka) {
    QFile plik(sciezka);
    // No error is raised here: the line source opens the same file next and reports the cause.
    if (!plik.open(QIODevice::ReadOnly)) {
        return false;
    }
    const QByteArray poczatek = plik.read(4096);
    qsizetype i = poczatek.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    while (i < poczatek.size() &&
           (poczatek[i] == ' ' || poczatek[i] == '\t' || poczatek[i] == '\r' || poczatek[i] == '\n')) {
        ++i;
    }
    return i < poczatek.size() && poczatek[i] == '<';
}

} // namespace

TPlikWyciagu TCzytnikWyciagow::Wczytaj(const QString& sciezka,
                                       const std::vector<TProfilCSV>& profileUzytkownika,
                                       TKodowanieWyciagu kodowanie) {
    TPlikWyciagu plik;
    if (JestXml(sciezka)) {
        QFile xml(sciezka);
        xml.open(QIODevice::ReadOnly);
        if (!TCzytnikCamt053::Rozpoznaj(QString::fromUtf8(xml.read(4096)))) {
            throw EBladWyciagu(sciezka, QStringLiteral("jest plikiem XML, ale nie wyciągiem camt.053."));
        }
        plik.Format = QStringLiteral("camt.053");
        plik.Wyciagi = TCzytnikCamt053::Czytaj(sciezka, &plik.PominieteNiezaksiegowane);
        return plik;
    }
    TZrodloWierszy zrodlo(sciezka, kodowanie);
    plik.Kodowanie = zrodlo.Kodowanie();
    if (TCzytnikMT940::Rozpoznaj(PierwszeWiersze(zrodlo, 50))) {
        plik.Format = QStringLiteral("MT940");
        plik.Wyciagi = TCzytnikMT940::Czytaj(zrodlo);
        return plik;
    }
    std::vector<TProfilCSV> profile = profileUzytkownika;
    for (TProfilCSV& profil : ProfileBankow()) {
        profile.push_back(std::move(profil));
    }
    QStringList naglowek;
    QChar separator;
    // Gives an index into profile, negative when none fits; header and separator then travel in
    // the exception.
    const int numer = TCzytnikCSV::Rozpoznaj(zrodlo, profile, &naglowek, &separator);
    if (numer < 0) {
        throw ENieznanyUkladCSV(sciezka, naglowek, separator);
    }
    const TProfilCSV& profil = profile[numer];
    // The header was recognised under a guessed encoding. If the profile names another, the file
    // is read anew with that one, such as ISO-8859-2 where windows-1250 was guessed. The second
    // call has an explicit encoding, so this condition fails and the recursion ends; an encoding
    // the caller chose is left alone.
    if (profil.Kodowanie != TKodowanieWyciagu::Rozpoznaj && kodowanie == TKodowanieWyciagu::Rozpoznaj &&
        profil.Kodowanie != zrodlo.Kodowanie()) {
        return Wczytaj(sciezka, profileUzytkownika, profil.Kodowanie);
    }
    plik.Format = profil.Nazwa;
    plik.Wyciagi.push_back(TCzytnikCSV::Czytaj(zrodlo, profil));
    return plik;
}
