/*
 * Asks which column of a CSV header holds which field and turns the answers into a TProfilCSV. The
 * constructor makes one list per field through DodajKolumne, which files it in fKolumny under a
 * text key; Blad, Profil and UstawProfil find the lists again by these keys. What counts is the
 * data behind each list item, while its text is only for the user. Blad is the one check of
 * completeness: as long as it returns a message, Profil gives nothing and the window cannot be
 * accepted.
 */
#include "TOknoMapowaniaCSV.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

const QString Brak = QStringLiteral("(brak)");

} // namespace

TOknoMapowaniaCSV::TOknoMapowaniaCSV(const QString& plik, const QStringList& naglowek, QChar separator,
                                     QWidget* rodzic)
    : QDialog(rodzic), fNaglowek(naglowek), fSeparator(separator) {
    setWindowTitle(QStringLiteral("Nieznany układ pliku CSV"));
    auto* uklad = new QVBoxLayout(this);
    auto* opis = fOpis =
        new QLabel(QStringLiteral("Plik „%1” nie ma układu, który program zna. Wskaż, co jest w których "
                                  "kolumnach; układ zostanie zapamiętany dla następnych plików z takim "
                                  "nagłówkiem.")
                       .arg(QFileInfo(plik).fileName()),
                   this);
    opis->setWordWrap(true);
    uklad->addWidget(opis);
    auto* formularz = new QFormLayout;
    uklad->addLayout(formularz);
    // The proposed name is the file's name without its last extension: "konto.maj.csv" gives
    // "konto.maj".
    fNazwa = new QLineEdit(QFileInfo(plik).completeBaseName(), this);
    formularz->addRow(QStringLiteral("&Nazwa układu:"), fNazwa);
    const auto kolumna = [&](const QString& etykieta, const QString& pole, bool zBrakiem,
                             const QStringList& wzorce) {
        formularz->addRow(etykieta, DodajKolumne(etykieta, pole, zBrakiem, wzorce));
    };
    // The patterns are searched for in the output of Normalizuj, so they must be written in the
    // form it produces. Most are word stems, which lets one pattern match several endings.
    kolumna(QStringLiteral("&Data:"), QStringLiteral("data"), false, {QStringLiteral("data")});
    // The signed amount may be left out because the two columns below can stand in for it; Blad
    // requires one way or the other.
    kolumna(QStringLiteral("&Kwota (ze znakiem):"), QStringLiteral("kwota"), true, {QStringLiteral("kwota")});
    kolumna(QStringLiteral("&Obciążenia:"), QStringLiteral("obciazenie"), true,
            {QStringLiteral("obciąż"), QStringLiteral("wypłat"), QStringLiteral("debet")});
    kolumna(QStringLiteral("&Uznania:"), QStringLiteral("uznanie"), true,
            {QStringLiteral("uznani"), QStringLiteral("wpłat"), QStringLiteral("kredyt")});
    kolumna(QStringLiteral("&Tytuł:"), QStringLiteral("tytul"), false,
            {QStringLiteral("tytu"), QStringLiteral("opis")});
    kolumna(QStringLiteral("K&ontrahent:"), QStringLiteral("kontrahent"), true,
            {QStringLiteral("kontrahent"), QStringLiteral("odbiorc"), QStringLiteral("nadawc")});
    kolumna(QStringLiteral("&Rachunek kontrahenta:"), QStringLiteral("rachunek"), true,
            {QStringLiteral("rachun"), QStringLiteral("konto"), QStringLiteral("iban")});
    fZnakDziesietny = new QComboBox(this);
    fZnakDziesietny->addItem(QStringLiteral("przecinek (1 234,56)"), QStringLiteral(","));
    fZnakDziesietny->addItem(QStringLiteral("kropka (1234.56)"), QStringLiteral("."));
    formularz->addRow(QStringLiteral("Znak &dziesiętny:"), fZnakDziesietny);
    fFormatDaty = new QComboBox(this);
    // The user can type a format that is not listed, which is why Profil reads this field's text
    // and not its item data.
    fFormatDaty->setEditable(true);
    fFormatDaty->addItems({QStringLiteral("yyyy-MM-dd"), QStringLiteral("dd.MM.yyyy"),
                           QStringLiteral("dd-MM-yyyy"), QStringLiteral("dd/MM/yyyy")});
    formularz->addRow(QStringLiteral("&Format daty:"), fFormatDaty);
    fKodowanie = new QComboBox(this);
    // The encodings are kept as int, and both the cast in Profil and the search in UstawProfil
    // rely on that type.
    fKodowanie->addItem(QStringLiteral("rozpoznaj (UTF-8 lub windows-1250)"),
                        int(TKodowanieWyciagu::Rozpoznaj));
    fKodowanie->addItem(QStringLiteral("UTF-8"), int(TKodowanieWyciagu::Utf8));
    fKodowanie->addItem(QStringLiteral("windows-1250"), int(TKodowanieWyciagu::Windows1250));
    fKodowanie->addItem(QStringLiteral("ISO-8859-2"), int(TKodowanieWyciagu::Iso8859_2));
    formularz->addRow(QStringLiteral("Kod&owanie:"), fKodowanie);
    fBlad = new QLabel(this);
    fBlad->setStyleSheet(QStringLiteral("color: #B00020;"));
    uklad->addWidget(fBlad);
    auto* przyciski = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    przyciski->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Zapamiętaj układ"));
    przyciski->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Anuluj"));
    uklad->addWidget(przyciski);
    // OK closes the window only when a profile can be made; otherwise the first missing thing is
    // named and the window stays.
    connect(przyciski, &QDialogButtonBox::accepted, this, [this] {
        if (Profil()) {
            accept();
        } else {
            fBlad->setText(Blad());
        }
    });
    connect(przyciski, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The lists are connected only now, when all seven exist. Blad looks up several of them
    // without a null test, so a signal sent while they were still being made would fail.
    for (const auto& [pole, lista] : fKolumny) {
        connect(lista, &QComboBox::currentIndexChanged, this, [this] { fBlad->setText(Blad()); });
    }
    fBlad->setText(Blad());
}

QComboBox* TOknoMapowaniaCSV::DodajKolumne(const QString& etykieta, const QString& pole, bool zBrakiem,
                                           const QStringList& wzorce) {
    auto* lista = new QComboBox(this);
    // The marks meant for the visible label are removed for screen readers: "K&ontrahent:" becomes
    // "Kontrahent".
    lista->setAccessibleName(QString(etykieta).remove(u'&').remove(u':'));
    if (zBrakiem) {
        // The item's data is an empty string, and this emptiness, not the text, is what Blad and
        // Profil take as no column.
        lista->addItem(Brak, QString());
    }
    // This is the value for no match yet. With the "none" item at place 0 the columns start at 1,
    // so 0 is free for it; without that item a column may itself be at 0, so -1 is needed.
    int wybrany = zBrakiem ? 0 : -1;
    for (int i = 0; i < int(fNaglowek.size()); ++i) {
        const QString& kolumna = fNaglowek[i];
        const QString nazwa = TProfilCSV::Normalizuj(kolumna);
        // A column the header does not name once is kept by its place.
        const bool poMiejscu =
            nazwa.isEmpty() || std::count_if(fNaglowek.begin(), fNaglowek.end(), [&](const QString& inna) {
                                   return TProfilCSV::Normalizuj(inna) == nazwa;
                               }) > 1;
        // With the header Data, Kwota, Kwota the two equal names are shown as "Kwota (kolumna 2)"
        // and "Kwota (kolumna 3)" and stored by places 1 and 2. The user sees places counted from
        // one, the stored ones start at zero.
        if (poMiejscu) {
            lista->addItem(nazwa.isEmpty() ? QStringLiteral("(kolumna %1 bez nazwy)").arg(i + 1)
                                           : QStringLiteral("%1 (kolumna %2)").arg(kolumna).arg(i + 1),
                           TProfilCSV::KolumnaNaMiejscu(i));
        } else {
            lista->addItem(kolumna, kolumna);
        }
        for (const QString& wzorzec : wzorce) {
            // The first matching column in header order wins, whichever pattern it matches, since
            // after that wybrany is above its starting value. For the amount in a header Data,
            // Kwota the items are none, Data, Kwota, and the choice is 2.
            if (wybrany <= (zBrakiem ? 0 : -1) && nazwa.contains(wzorzec)) {
                wybrany = lista->count() - 1;
            }
        }
    }
    // A required field with no match falls on the first column, an optional one on the "none"
    // item.
    lista->setCurrentIndex(std::max(wybrany, 0));
    fKolumny.append({pole, lista});
    return lista;
}

QComboBox* TOknoMapowaniaCSV::Kolumna(const QString& pole) const {
    for (const auto& [nazwa, lista] : fKolumny) {
        if (nazwa == pole) {
            return lista;
        }
    }
    // An unknown key gives null, and the callers use the result without a test, so their keys must
    // be spelled as in the constructor.
    return nullptr;
}

// Returns the first problem in a fixed order, or an empty text when the layout is complete.
QString TOknoMapowaniaCSV::Blad() const {
    const auto wybrana = [&](const char* pole) {
        return !Kolumna(QString::fromLatin1(pole))->currentData().toString().isEmpty();
    };
    if (fNazwa->text().trimmed().isEmpty()) {
        return QStringLiteral("Podaj nazwę układu.");
    }
    // A required list has no "none" item, but it can still be without a choice after UstawProfil
    // has not found the saved column.
    if (!wybrana("data")) {
        return QStringLiteral("Wskaż kolumnę daty.");
    }
    if (!wybrana("tytul")) {
        return QStringLiteral("Wskaż kolumnę tytułu.");
    }
    // Either the signed amount is chosen or both columns of the pair are. A debit column alone
    // still gives the message.
    if (!wybrana("kwota") && !(wybrana("obciazenie") && wybrana("uznanie"))) {
        return QStringLiteral("Wskaż kolumnę kwoty albo obie kolumny: obciążeń i uznań.");
    }
    return {};
}

// Only the fields on show are set; fNaglowek and fSeparator stay as the constructor got them, and
// Profil returns those.
void TOknoMapowaniaCSV::UstawProfil(const TProfilCSV& profil) {
    setWindowTitle(QStringLiteral("Układ pliku CSV"));
    fOpis->setText(QStringLiteral("Układ „%1” plików z nagłówkiem „%2”.")
                       .arg(profil.Nazwa, profil.Naglowek.join(fSeparator)));
    fNazwa->setText(profil.Nazwa);
    // A saved column the header no longer offers is shown as none chosen,
    // never replaced by a guess the user did not make.
    const auto ustaw = [](QComboBox* lista, const QVariant& wartosc) {
        // The search compares item data, not the visible text. In a required list the empty value
        // is not found either, so the list is left without a choice and Blad asks for the column.
        const int indeks = lista->findData(wartosc);
        lista->setCurrentIndex(indeks >= 0 ? indeks : lista->findData(QString()));
    };
    // The title is a list in the profile, while the window has room for one column; value(0) takes
    // the first and gives an empty text when the list is empty.
    const std::pair<const char*, QString> kolumny[] = {{"data", profil.Data},
                                                       {"kwota", profil.Kwota},
                                                       {"obciazenie", profil.Obciazenie},
                                                       {"uznanie", profil.Uznanie},
                                                       {"tytul", profil.Tytul.value(0)},
                                                       {"kontrahent", profil.Kontrahent},
                                                       {"rachunek", profil.RachunekKontrahenta}};
    for (const auto& [pole, kolumna] : kolumny) {
        ustaw(Kolumna(QString::fromLatin1(pole)), kolumna);
    }
    // The character is made into a QString because the items hold their data as QString.
    ustaw(fZnakDziesietny, QString(profil.ZnakDziesietny));
    fFormatDaty->setCurrentText(profil.FormatyDaty.value(0));
    ustaw(fKodowanie, int(profil.Kodowanie));
    fBlad->setText(Blad());
}

std::optional<TProfilCSV> TOknoMapowaniaCSV::Profil() const {
    if (!Blad().isEmpty()) {
        return std::nullopt;
    }
    const auto kolumna = [&](const char* pole) {
        return Kolumna(QString::fromLatin1(pole))->currentData().toString();
    };
    TProfilCSV profil;
    profil.Nazwa = fNazwa->text().trimmed();
    profil.Separator = fSeparator;
    // Each item's data here is a text of exactly one character, so front() is the whole choice.
    profil.ZnakDziesietny = fZnakDziesietny->currentData().toString().front();
    profil.FormatyDaty = {fFormatDaty->currentText().trimmed()};
    profil.Kodowanie = TKodowanieWyciagu(fKodowanie->currentData().toInt());
    profil.Naglowek = fNaglowek;
    profil.Data = kolumna("data");
    profil.Kwota = kolumna("kwota");
    // The signed amount goes first: when it is chosen, the debit and credit columns stay empty in
    // the profile, even if the user or the guess picked them too.
    if (profil.Kwota.isEmpty()) {
        profil.Obciazenie = kolumna("obciazenie");
        profil.Uznanie = kolumna("uznanie");
    }
    profil.Tytul = {kolumna("tytul")};
    profil.Kontrahent = kolumna("kontrahent");
    profil.RachunekKontrahenta = kolumna("rachunek");
    return profil;
}
