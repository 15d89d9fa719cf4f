#pragma once

#include <QMainWindow>
#include <QSize>

#include <functional>
#include <memory>

class TModulOgraniczen;
class QAction;
class QLabel;
class QTabWidget;
class QUrl;
class TPanelPrzegladu;
class TPanelRejestru;
class TPasekPierwszegoUruchomienia;
class TPrezenterOkien;
class TProjektDB;

// The host's main window over one ledger: the year overview of limits
// against spending, the register of expenses and incomes beside it, menus to open, create, back up and check
// ledgers, and the limits module, loaded by file name and called through its two exports as any host calls
// it.
class TOknoGlowne : public QMainWindow {
    Q_OBJECT

public:
    TOknoGlowne();
    ~TOknoGlowne() override;

    // Opens (or creates) the ledger and shows it; an error is shown in a box
    // and the ledger shown before stays.
    bool Otworz(const QString& plik);
    TProjektDB* Projekt() const { return fProjekt.get(); }
    TPanelPrzegladu* Panel() const { return fPanel; }
    TPanelRejestru* Rejestr() const { return fRejestr; }
    // The register's page, in front.
    void PokazRejestr();
    void PokazPrzeglad();

    // "Moduły" → "Ogranicz wydatki…": the module's window, modal over this
    // one; the overview follows what was saved there.
    // False when the module could not be loaded (the box says why).
    bool OtworzOgraniczenia();

    // Opens the help page; false when the system could not (no browser set
    // up). Tests answer instead.
    static std::function<bool(const QUrl&)>& OtwieraczPomocy();
    // The program's help page (F1), beside the limits window's own.
    static inline const QString StronaPomocy = QStringLiteral("pennaro.html");

protected:
    void closeEvent(QCloseEvent* zdarzenie) override;
    void showEvent(QShowEvent* zdarzenie) override;

private:
    // Fits the window to the screen it opens on, or puts it where the user
    // left it on that screen.
    void UlozNaEkranie();
    void ZbudujMenu();
    // The command for a menu: what it throws is shown in a box.
    std::function<void()> Polecenie(std::function<void()> polecenie);
    std::function<void()> Polecenie(void (TOknoGlowne::*metoda)());
    void Nowy();
    void OtworzZPliku();
    void ImportujWyciag();
    void HistoriaImportow();
    void PokazRegulyImportu();
    void PokazProfileCSV();
    // "Kategorie…": add, rename, hide and weigh categories.
    void Kategorie();
    void UtworzKopie();
    void SprawdzPlik();
    void OProgramie();
    void Pomoc(const QString& strona);
    void Blad(const QString& tresc);
    void UstawTytul();
    // The first data of a ledger without categories; the ledger is then
    // opened again, as saved.
    void ZapiszDaneStartowe(bool przykladowe);

    std::unique_ptr<TPrezenterOkien> fPrezenter;
    std::unique_ptr<TModulOgraniczen> fModul;
    std::unique_ptr<TProjektDB> fProjekt;
    TPanelPrzegladu* fPanel = nullptr;
    TPanelRejestru* fRejestr = nullptr;
    QTabWidget* fStrony = nullptr;
    // Says that the ledger is only being looked at, and why.
    QLabel* fTylkoDoOdczytu = nullptr;
    QAction* fImport = nullptr;
    QAction* fKategorie = nullptr;
    QAction* fRegulyImportu = nullptr;
    QAction* fProfileCSV = nullptr;
    TPasekPierwszegoUruchomienia* fPierwszeUruchomienie = nullptr;
    // The size the window gave itself for the screen; only that one is
    // fitted to the frame when shown.
    QSize fRozmiarUlozony;
};
