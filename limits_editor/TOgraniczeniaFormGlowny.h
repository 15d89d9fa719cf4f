#pragma once

#include <QDialog>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QFrame;
class QGridLayout;
class QLabel;
class QListWidget;
class QMenu;
class QPushButton;
class QSplitter;
class QTableView;
class QToolButton;
class QWidget;

class TAnaliza;
class TDelegatKategorii;
class TDelegatPodsumowania;
class TEdytorKwoty;
class TKolekcjeDanych;
class TModelSiatkiWydatkow;
class TProjektDB;
class TStopkaSiatki;
class TUmieszczenieOkna;
class TWierszeSiatki;

// "Ogranicz wydatki": plans monthly and yearly spending limits per expense
// category and year, and shows what was spent in the selected category month
// by month. Every edit goes straight into the container's limits list; the
// module saves the list when the window closes with "Zapisz i zamknij".
//
// Components keep their names as objectNames, so tests and the help text can
// refer to them; the widgets and their handlers are the dialog's own.
class TOgraniczeniaFormGlowny : public QDialog {
    Q_OBJECT

public:
    explicit TOgraniczeniaFormGlowny(QWidget* rodzic = nullptr);
    ~TOgraniczeniaFormGlowny() override;

    // The host's project database, not owned; set by the module after creation.
    TProjektDB* MyDB = nullptr;

    // The maker's web page, opened by "Pomoc" and F1 when the help page
    // that comes with the module is missing (TStronaPomocy).
    static const QString AdresPomocy;
    // Opens a web address; tests replace it to see what would be opened.
    static std::function<void(const QString&)>& OtwieraczAdresow();

    bool KliknietoOK() const { return fKliknietoOK; }
    // Before the window is shown again after its changes could not be
    // saved: closing it now asks again before they are dropped.
    void WznowPoNieudanymZapisie() { fKliknietoOK = false; }

    // The marker rule: a limit of the category in the selected year with an amount set.
    bool KategoriaMaOgraniczenie(const QString& opis) const;
    // Copies every limit of one year into another, asking before a
    // different limit is overwritten; the menu of years runs it.
    void PrzepiszOgraniczenia(uint16_t rokZrodlowy, uint16_t rokDocelowy);
    bool ListaPosortowana() const { return fListaPosortowana; }
    // The grid's rows, for reading.
    const TModelSiatkiWydatkow* ModelSiatki() const { return fModelSiatki; }

    // The designed minimum of the window's client area.
    static constexpr QSize MinimalnyRozmiar{800, 600};
    // On a screen whose free area (less the title bar) cannot hold the
    // designed minimum, the minimum gives way to it and the content above
    // the buttons scrolls; the window is made to fit too. Elsewhere the
    // minimum stays as designed. The window calls it when shown.
    void DopasujDoEkranu(const QRect& dostepny);

    // The values a new window starts with.
    double MaksymalnaWartoscWProgramie() const { return fMaksymalnaWartoscWProgramie; }
    int MaksymalnaDlugoscKwoty() const { return fMaksymalnaDlugoscKwoty; }

public slots:
    void reject() override;

protected:
    void showEvent(QShowEvent* zdarzenie) override;
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
    // ---- Window (layout and lifecycle) ----
    void FormCreate();
    void FormShow();
    void PrzygotujOkno();
    void btn_OKClick();
    void btn_PomocClick();

    // ---- Category list ----
    void WypelnijListeKategorii(bool pokazujUkryte);
    void UstawDostepnoscKontrolek();
    void lstbox_KatWydatkowClick();
    void cb_PokazujUkryteKategorieClick();
    void sbtn_SortujAZClick();
    void sbtn_SortujWagaClick();

    // ---- Limit editing ----
    void spine_MaxMiesiacChange();
    void btn_UstawZRokuClick();
    void btn_UstawZMiesiacaClick();
    void sbtn_UsunOgraniczenieClick();
    // Sets both editors without running the change handler.
    void UstawEdytory(double miesiac, double rok);

    // ---- Grid ----
    void WypelnijSiatke();
    void WyczyscSiatke();

    // ---- Years ----
    void WypelnijListeLat();
    void cbb_LataChange();
    void pmenu_LataPopup();
    void pmenu_LataItemClick(QObject* sender);

    void ZbudujOkno();
    QWidget* ZbudujNaglowek();
    QWidget* ZbudujStopke();
    QWidget* ZbudujListeKategorii();
    QWidget* ZbudujPanelLat();
    QWidget* ZbudujEdytory();
    QWidget* ZbudujSiatke(QWidget* rodzic);
    void UstawKolejnoscTab();
    void DopasujKolumnySiatki();
    void PrzygotujEdytory();
    // Qt cannot carry an error out of a handler. One the handler does not deal
    // with itself is shown in an error box, and the window stays open.
    void Obsluz(const std::function<void()>& obsluga);
    auto Chronione(void (TOgraniczeniaFormGlowny::*obsluga)()) {
        return [this, obsluga] { Obsluz([this, obsluga] { (this->*obsluga)(); }); };
    }
    void PokazOstrzezenie();
    void OdswiezListe();
    void DodajPozycjeListy(const QString& tekst);

    TKolekcjeDanych* Kolekcje() const;
    TAnaliza* Analiza() const;
    QString WybranaKategoria() const;
    bool JestWybranyRok() const;
    uint16_t WybranyRok() const;

    bool fKliknietoOK = false;
    double fMaksymalnaWartoscWProgramie = 1e15;
    int32_t fMaksymalnaDlugoscKwoty = 15;
    bool fListaPosortowana = false;
    bool fPokazano = false;

    // Components, named as in the window's design; also their objectNames.
    QFrame* pan_1 = nullptr;
    QLabel* lbl_Head = nullptr;
    QLabel* Image1 = nullptr;
    QFrame* Panel2 = nullptr;
    QPushButton* btn_OK = nullptr;
    QPushButton* btn_Pomoc = nullptr;
    QWidget* Panel1 = nullptr;
    QWidget* Panel3 = nullptr;
    QLabel* lbl1 = nullptr;
    QCheckBox* cb_PokazujUkryteKategorie = nullptr;
    QListWidget* lstbox_KatWydatkow = nullptr;
    QWidget* Panel5 = nullptr;
    QToolButton* sbtn_SortujAZ = nullptr;
    QToolButton* sbtn_SortujWaga = nullptr;
    QSplitter* spl1 = nullptr;
    QWidget* Panel4 = nullptr;
    QWidget* Panel6 = nullptr;
    QLabel* lbl3 = nullptr;
    QLabel* Label5 = nullptr;
    QComboBox* cbb_Lata = nullptr;
    QToolButton* sb_PrzepiszZInnegoRoku = nullptr;
    QWidget* grdpnl1 = nullptr;
    QGridLayout* grdpnl1Layout = nullptr;
    QLabel* lbl2 = nullptr;
    QLabel* lbl_Kategoria = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label4 = nullptr;
    QWidget* Panel7 = nullptr;
    TEdytorKwoty* spine_MaxMiesiac = nullptr;
    QToolButton* btn_UstawZRoku = nullptr;
    QLabel* Label2 = nullptr;
    QWidget* Panel8 = nullptr;
    TEdytorKwoty* spine_MaxRok = nullptr;
    QToolButton* btn_UstawZMiesiaca = nullptr;
    QLabel* Label3 = nullptr;
    QToolButton* sbtn_UsunOgraniczenie = nullptr;
    QFrame* pan_Warning = nullptr;
    QLabel* Image2 = nullptr;
    QLabel* lbl_Warning = nullptr;
    QFrame* pan_Grid = nullptr;
    QTableView* grid_Glowny = nullptr;
    QMenu* pmenu_Lata = nullptr;
    TStopkaSiatki* grid_Stopka = nullptr;

    TDelegatKategorii* fDelegat = nullptr;
    TDelegatPodsumowania* fDelegatPodsumowan = nullptr;
    TModelSiatkiWydatkow* fModelSiatki = nullptr;
    TUmieszczenieOkna* FormSize = nullptr;
    std::unique_ptr<TWierszeSiatki> fWierszeSiatki;
};
