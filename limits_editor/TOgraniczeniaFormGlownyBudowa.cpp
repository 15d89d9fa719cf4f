// The window's components: built once, named as in the window's design,
// laid out by layouts, with their signals connected to the handlers.
#include "TOgraniczeniaFormGlowny.h"

#include "EBlad.h"
#include "FunkcjeWspolne.h"
#include "TDelegatKategorii.h"
#include "TDelegatPodsumowania.h"
#include "TEdytorKwoty.h"
#include "TKolekcjeDanych.h"
#include "TModelSiatkiWydatkow.h"
#include "TObrazki.h"
#include "TOknoKomunikatu.h"
#include "TProjektDB.h"
#include "TStopkaSiatki.h"
#include "TStronaPomocy.h"
#include "TUmieszczenieOkna.h"
#include "TWierszeSiatki.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QSplitter>
#include <QStyle>
#include <QTableView>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>

namespace {

// The parent owns the frame, so nothing here deletes it. NoFrame matters because panels are nested
// several deep: each border would eat into the fixed heights and widths set later.
QFrame* Panel(QWidget* rodzic, const char* nazwa) {
    auto* panel = new QFrame(rodzic);
    panel->setObjectName(QString::fromLatin1(nazwa));
    panel->setFrameShape(QFrame::NoFrame);
    return panel;
}

// The text may be empty: the image labels start that way and then get a pixmap, which QLabel shows
// in place of text.
QLabel* Etykieta(QWidget* rodzic, const char* nazwa, const QString& tekst) {
    auto* etykieta = new QLabel(tekst, rodzic);
    etykieta->setObjectName(QString::fromLatin1(nazwa));
    return etykieta;
}

// The icon comes from the parent's style, so rodzic must not be null here, whereas the two helpers
// above would merely make a top-level widget of a null parent.
QToolButton* PlaskiPrzycisk(QWidget* rodzic, const char* nazwa, const QString& tekst,
                            const QString& podpowiedz, QStyle::StandardPixmap obrazek) {
    auto* przycisk = new QToolButton(rodzic);
    przycisk->setObjectName(QString::fromLatin1(nazwa));
    przycisk->setText(tekst);
    przycisk->setToolTip(podpowiedz);
    przycisk->setAutoRaise(true);
    przycisk->setIcon(rodzic->style()->standardIcon(obrazek));
    // An empty caption selects the icon-only form. The two recalculation buttons rely on this to
    // fit into 32 pixels, while "Sortuj A-Z" keeps its words beside the arrow.
    przycisk->setToolButtonStyle(tekst.isEmpty() ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextBesideIcon);
    return przycisk;
}

} // namespace

// Fills the component pointers that the handlers use without a null check, so it has to run before
// any of them. Each Zbuduj... method creates one part, stores its members and returns the part's
// outer widget; the caller then puts that widget into a layout, which settles its final parent.
void TOgraniczeniaFormGlowny::ZbudujOkno() {
    setWindowTitle(QStringLiteral("Ogranicz wydatki"));
    setWindowIcon(TObrazki::IkonaOkna());
    // setWindowFlags replaces the whole set of flags instead of adding to it, so each wanted
    // button is listed. The minimize hint is absent from the list.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    // Where Tahoma is missing, as on most Linux desktops, a face of its
    // width rather than whatever the system substitutes: the captions were
    // measured for it.
    QFont czcionka;
    czcionka.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("Liberation Sans"),
                          QStringLiteral("Arimo"), QStringLiteral("Arial"), QStringLiteral("DejaVu Sans")});
    // Pixels, not points: the heights of the header, footer and editors are fixed in pixels too,
    // so text sized by the screen's DPI could outgrow them.
    czcionka.setPixelSize(11);
    // Set before any child exists. Children inherit the font, and ZbudujPanelLat and ZbudujSiatke
    // already measure text with it while they build.
    setFont(czcionka);
    resize(964, 634);
    setMinimumSize(MinimalnyRozmiar);

    // Everything above the buttons scrolls where a small screen cannot hold
    // the designed minimum: "Zapisz i zamknij" and "Pomoc" stay in reach.
    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);
    auto* przewijanie = new QScrollArea(this);
    przewijanie->setObjectName(QStringLiteral("scr_Tresc"));
    // Lets tresc grow with the window. Without this it would keep its own size and the stretch
    // factors inside it would have no effect; scroll bars appear once the viewport is smaller than
    // the minimum set on tresc below.
    przewijanie->setWidgetResizable(true);
    przewijanie->setFrameShape(QFrame::NoFrame);
    // Keeps the scroll area from taking focus by Tab or click, so the order in UstawKolejnoscTab
    // holds.
    przewijanie->setFocusPolicy(Qt::NoFocus);
    auto* tresc = new QWidget(przewijanie);
    auto* ukladTresci = new QVBoxLayout(tresc);
    ukladTresci->setContentsMargins(0, 0, 0, 0);
    ukladTresci->setSpacing(0);
    ukladTresci->addWidget(ZbudujNaglowek());

    // The window is only a provisional parent: adding Panel1 to ukladTresci moves it under tresc,
    // and so it scrolls with the rest. The header takes the same route.
    Panel1 = Panel(this, "Panel1");
    auto* ukladPanel1 = new QHBoxLayout(Panel1);
    ukladPanel1->setContentsMargins(0, 0, 0, 0);
    spl1 = new QSplitter(Qt::Horizontal, Panel1);
    spl1->setObjectName(QStringLiteral("spl1"));
    // Dragging the handle stops at the minimum widths, 300 for Panel3 and 220 for Panel4, instead
    // of folding a side away.
    spl1->setChildrenCollapsible(false);
    spl1->addWidget(ZbudujListeKategorii());

    // Must exist before the two builders below run, since ZbudujPanelLat and ZbudujEdytory create
    // their widgets as children of Panel4.
    Panel4 = Panel(spl1, "Panel4");
    Panel4->setMinimumWidth(220);
    auto* ukladPanel4 = new QVBoxLayout(Panel4);
    ukladPanel4->setContentsMargins(0, 0, 0, 0);
    ukladPanel4->setSpacing(0);
    ukladPanel4->addWidget(ZbudujPanelLat());
    ukladPanel4->addWidget(ZbudujEdytory(), 1);
    spl1->addWidget(Panel4);
    // Index 1 is Panel4. The list side keeps factor 0, so extra width from enlarging the window
    // goes to the editors and the grid.
    spl1->setStretchFactor(1, 1);
    // 313 + 651 = 964, the width given to resize above. The splitter treats the sizes as
    // proportions and fits them to the room it really gets.
    spl1->setSizes({313, 651});
    ukladPanel1->addWidget(spl1);
    ukladTresci->addWidget(Panel1, 1);
    // Built ahead of its place in the layout because the next line needs its height.
    QWidget* stopka = ZbudujStopke();
    // The footer's fixed height of 42 is also its minimum height, so the content gets the designed
    // minimum less 42. Content and footer together then come to exactly MinimalnyRozmiar, and a
    // window of that size or larger needs no scroll bars.
    tresc->setMinimumSize(MinimalnyRozmiar.width(), MinimalnyRozmiar.height() - stopka->minimumHeight());
    // The scroll area takes ownership of tresc here. QScrollArea expects the widget's layout to be
    // in place before this call, so it follows the filling of ukladTresci.
    przewijanie->setWidget(tresc);
    uklad->addWidget(przewijanie, 1);
    uklad->addWidget(stopka);

    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    // F1 works wherever the focus is within this window, and leads to the same handler as the help
    // button.
    f1->setContext(Qt::WindowShortcut);
    connect(f1, &QShortcut::activated, this, Chronione(&TOgraniczeniaFormGlowny::btn_PomocClick));

    FormSize = new TUmieszczenieOkna(this, QStringLiteral("OgraniczeniaFormGlowny"));
    // Needs every control created and placed in this window, so it comes after all the builders.
    UstawKolejnoscTab();
    btn_OK->setFocus();
}

// The fixed height of 49 equals that of the image label, and with no vertical margins the picture
// fills the strip from edge to edge.
QWidget* TOgraniczeniaFormGlowny::ZbudujNaglowek() {
    pan_1 = Panel(this, "pan_1");
    pan_1->setFixedHeight(49);
    // A child widget normally lets its parent's background show through; without this the dark
    // Window colour set below would not be painted, and the white caption would lie on a light
    // ground.
    pan_1->setAutoFillBackground(true);
    QPalette paleta = pan_1->palette();
    paleta.setColor(QPalette::Window, QColor(64, 62, 55));
    pan_1->setPalette(paleta);
    auto* uklad = new QHBoxLayout(pan_1);
    uklad->setContentsMargins(10, 0, 10, 0);
    lbl_Head = Etykieta(pan_1, "lbl_Head", QString());
    // An explicit font replaces the inherited family, size and weight for this caption alone.
    QFont czcionka(QStringLiteral("Calibri"));
    czcionka.setPixelSize(15);
    czcionka.setBold(true);
    lbl_Head->setFont(czcionka);
    lbl_Head->setStyleSheet(QStringLiteral("color: white;"));
    lbl_Head->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The caption takes all spare width, which keeps the image against the right margin.
    uklad->addWidget(lbl_Head, 1);
    Image1 = Etykieta(pan_1, "Image1", QString());
    Image1->setFixedSize(48, 49);
    Image1->setPixmap(TObrazki::Naglowek());
    uklad->addWidget(Image1);
    return pan_1;
}

// ZbudujOkno reads the returned panel's minimum height, so the height must be fixed here. Of the
// 42 pixels the margins take 5 + 5, leaving 32 for buttons 30 high.
QWidget* TOgraniczeniaFormGlowny::ZbudujStopke() {
    Panel2 = Panel(this, "Panel2");
    Panel2->setFixedHeight(42);
    auto* uklad = new QHBoxLayout(Panel2);
    uklad->setContentsMargins(20, 5, 20, 5);
    btn_Pomoc =
        new QPushButton(style()->standardIcon(QStyle::SP_DialogHelpButton), QStringLiteral("&Pomoc"), Panel2);
    btn_Pomoc->setObjectName(QStringLiteral("btn_Pomoc"));
    btn_Pomoc->setToolTip(QStringLiteral("Kliknij, aby wyświetlić pomoc na temat tego modułu"));
    btn_Pomoc->setFixedSize(84, 30);
    // Push buttons in a dialog are auto-default, and a focused one would take over Enter. Switched
    // off here, Enter still goes to btn_OK even while the help button has the focus.
    btn_Pomoc->setAutoDefault(false);
    connect(btn_Pomoc, &QPushButton::clicked, this, Chronione(&TOgraniczeniaFormGlowny::btn_PomocClick));
    btn_OK = new QPushButton(style()->standardIcon(QStyle::SP_DialogSaveButton),
                             QStringLiteral("&Zapisz i zamknij"), Panel2);
    btn_OK->setObjectName(QStringLiteral("btn_OK"));
    btn_OK->setToolTip(QStringLiteral("Kliknij, zaby zapisać dokonane zmiany i zamknąć to okno"));
    btn_OK->setFixedSize(131, 30);
    btn_OK->setDefault(true);
    // The order matters: accept() closes the dialog, so it is called only after btn_OKClick has
    // returned.
    connect(btn_OK, &QPushButton::clicked, this, [this] {
        btn_OKClick();
        accept();
    });
    uklad->addWidget(btn_Pomoc);
    uklad->addStretch(1);
    uklad->addWidget(btn_OK);
    return Panel2;
}

// Builds three rows, of which only the list stretches. The minimum width of 300 set here is also
// the limit for the splitter's handle.
QWidget* TOgraniczeniaFormGlowny::ZbudujListeKategorii() {
    Panel3 = Panel(this, "Panel3");
    Panel3->setMinimumWidth(300);
    auto* uklad = new QVBoxLayout(Panel3);
    uklad->setContentsMargins(2, 2, 2, 2);
    uklad->setSpacing(2);

    auto* gora = new QWidget(Panel3);
    auto* ukladGory = new QHBoxLayout(gora);
    ukladGory->setContentsMargins(0, 3, 0, 3);
    lbl1 = Etykieta(gora, "lbl1", QStringLiteral("Dostępne kategorie wydatków:"));
    cb_PokazujUkryteKategorie = new QCheckBox(QStringLiteral("Pokazuj ukryte"), gora);
    cb_PokazujUkryteKategorie->setObjectName(QStringLiteral("cb_PokazujUkryteKategorie"));
    ukladGory->addWidget(lbl1);
    ukladGory->addSpacing(8);
    ukladGory->addWidget(cb_PokazujUkryteKategorie);
    ukladGory->addStretch(1);
    cb_PokazujUkryteKategorie->setToolTip(QStringLiteral(
        "Kliknij, aby załączyć pokazywanie również ukrytych kategorii wydatków.\n"
        "\n"
        "Nie zawsze można usunąć kategorię wydatków.\n"
        "Np. istnieje kategoria Higiena i w tabeli Wydatki istnieją wpisy powiązane z tą kategorią\n"
        "to takiej kategorii nie można usunąć.\n"
        "Po usunięciu, przeglądając tabelę Wydatki, w kolumnie \"Na co wydano\" byłyby puste komórki.\n"
        "Kategorię której nie chcemy używać można zatem ukryć. Aby to zrobić trzeba wyświetlić\n"
        "kolekcję kategorii i odznaczyć kategoriom których nie chcemy używać widoczność."));
    // clicked, unlike toggled, is not emitted when code sets the check box. Only the user's click
    // therefore refills the list and writes the setting.
    connect(cb_PokazujUkryteKategorie, &QCheckBox::clicked, this,
            Chronione(&TOgraniczeniaFormGlowny::cb_PokazujUkryteKategorieClick));
    uklad->addWidget(gora);

    lstbox_KatWydatkow = new QListWidget(Panel3);
    lstbox_KatWydatkow->setObjectName(QStringLiteral("lstbox_KatWydatkow"));
    lstbox_KatWydatkow->setFrameShape(QFrame::NoFrame);
    // The view measures one item and uses that size for the rest, so whatever the delegate draws
    // must keep a single height for all categories.
    lstbox_KatWydatkow->setUniformItemSizes(true);
    // The delegate receives a callback instead of a copy of the limits, so its answers follow the
    // current year and collections, and OdswiezListe only has to repaint. setItemDelegate takes no
    // ownership; the list as parent does.
    fDelegat = new TDelegatKategorii([this](const QString& opis) { return KategoriaMaOgraniczenie(opis); },
                                     lstbox_KatWydatkow);
    lstbox_KatWydatkow->setItemDelegate(fDelegat);
    // This signal also covers keyboard moves and cleared selections. Code that changes the
    // selection itself therefore blocks the list's signals and, where the right side must follow,
    // calls the handler once by hand.
    connect(lstbox_KatWydatkow, &QListWidget::itemSelectionChanged, this,
            Chronione(&TOgraniczeniaFormGlowny::lstbox_KatWydatkowClick));
    uklad->addWidget(lstbox_KatWydatkow, 1);

    Panel5 = Panel(Panel3, "Panel5");
    Panel5->setFixedHeight(32);
    auto* ukladPrzyciskow = new QHBoxLayout(Panel5);
    ukladPrzyciskow->setContentsMargins(0, 3, 0, 3);
    sbtn_SortujAZ = PlaskiPrzycisk(
        Panel5, "sbtn_SortujAZ", QStringLiteral("Sortuj A-Z"),
        QStringLiteral("Kliknij, aby posortować powyższe kategorie wydatków alfabetycznie od A do Z"),
        QStyle::SP_ArrowDown);
    sbtn_SortujAZ->setMinimumSize(86, 26);
    sbtn_SortujWaga = PlaskiPrzycisk(
        Panel5, "sbtn_SortujWaga", QStringLiteral("Sortuj po wadze"),
        QStringLiteral(
            "Kliknij, aby posortować powyższe kategorie wydatków zgodnie z wagą ustawioną dla kategorii"),
        QStyle::SP_FileDialogListView);
    sbtn_SortujWaga->setMinimumSize(106, 26);
    connect(sbtn_SortujAZ, &QToolButton::clicked, this,
            Chronione(&TOgraniczeniaFormGlowny::sbtn_SortujAZClick));
    connect(sbtn_SortujWaga, &QToolButton::clicked, this,
            Chronione(&TOgraniczeniaFormGlowny::sbtn_SortujWagaClick));
    ukladPrzyciskow->addWidget(sbtn_SortujAZ);
    ukladPrzyciskow->addWidget(sbtn_SortujWaga);
    ukladPrzyciskow->addStretch(1);
    uklad->addWidget(Panel5);
    return Panel3;
}

QWidget* TOgraniczeniaFormGlowny::ZbudujPanelLat() {
    Panel6 = Panel(Panel4, "Panel6");
    Panel6->setMinimumHeight(48);
    auto* ukladLat = new QVBoxLayout(Panel6);
    ukladLat->setContentsMargins(11, 5, 5, 4);
    ukladLat->setSpacing(3);
    lbl3 = Etykieta(
        Panel6, "lbl3",
        QStringLiteral("Ograniczenia planuje się na konkretny rok, wybierz zatem rok, dla którego chcesz "
                       "wprowadzić ograniczenia:"));
    lbl3->setWordWrap(true);
    ukladLat->addWidget(lbl3);
    auto* wiersz = new QHBoxLayout;
    wiersz->setContentsMargins(17, 0, 0, 0);
    wiersz->setSpacing(6);
    ukladLat->addLayout(wiersz);
    Label5 = Etykieta(Panel6, "Label5", QStringLiteral("Wybrany rok:"));
    cbb_Lata = new QComboBox(Panel6);
    cbb_Lata->setObjectName(QStringLiteral("cbb_Lata"));
    cbb_Lata->setEditable(false);
    // 145 pixels as designed, narrower only where the copy button's
    // caption would otherwise be cut.
    cbb_Lata->setMinimumWidth(80);
    cbb_Lata->setMaximumWidth(145);
    cbb_Lata->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // activated reports the user's choice only, not setCurrentIndex, so filling the list of years
    // does not run cbb_LataChange. It also fires when the same year is picked again.
    connect(cbb_Lata, &QComboBox::activated, this, Chronione(&TOgraniczeniaFormGlowny::cbb_LataChange));
    wiersz->addWidget(Label5);
    wiersz->addWidget(cbb_Lata);

    pmenu_Lata = new QMenu(this);
    pmenu_Lata->setObjectName(QStringLiteral("pmenu_Lata"));
    // QMenu shows no tooltips for its entries by default; pmenu_LataPopup gives each entry one.
    pmenu_Lata->setToolTipsVisible(true);
    sb_PrzepiszZInnegoRoku = PlaskiPrzycisk(
        Panel6, "sb_PrzepiszZInnegoRoku", QStringLiteral("Przepisz do wybranego roku ograniczenia z ..."),
        QStringLiteral("Kliknij, aby przepisać ograniczenia na wybrany rok z innego roku"),
        QStyle::SP_FileDialogDetailedView);
    sb_PrzepiszZInnegoRoku->setMinimumSize(248, 25);
    // Measured after caption, icon and font are set, since all three enter the hint. The designed
    // 248 is only a floor: a hint of 230 leaves 248, a hint of 300 gives 300.
    sb_PrzepiszZInnegoRoku->setMinimumWidth(std::max(248, sb_PrzepiszZInnegoRoku->sizeHint().width()));
    wiersz->addWidget(sb_PrzepiszZInnegoRoku);
    wiersz->addStretch(1);
    // There is no target year yet. WypelnijListeLat and cbb_LataChange enable the button as soon
    // as JestWybranyRok() is true.
    sb_PrzepiszZInnegoRoku->setEnabled(false);
    // Button and arrow both open the menu below the button; it is filled anew each time.
    sb_PrzepiszZInnegoRoku->setPopupMode(QToolButton::MenuButtonPopup);
    sb_PrzepiszZInnegoRoku->setMenu(pmenu_Lata);
    // In MenuButtonPopup mode Qt opens the menu by itself only from the arrow; the main part just
    // emits clicked, hence this connection.
    connect(sb_PrzepiszZInnegoRoku, &QToolButton::clicked, sb_PrzepiszZInnegoRoku, &QToolButton::showMenu);
    // aboutToShow comes before the menu is displayed, so the entries match the limits and the
    // chosen year of that moment.
    connect(pmenu_Lata, &QMenu::aboutToShow, this, Chronione(&TOgraniczeniaFormGlowny::pmenu_LataPopup));
    return Panel6;
}

// Lays out two columns by eight rows: captions and editors on the left, the category name and the
// expense grid on the right. Panel4 must already exist.
QWidget* TOgraniczeniaFormGlowny::ZbudujEdytory() {
    grdpnl1 = new QWidget(Panel4);
    grdpnl1->setObjectName(QStringLiteral("grdpnl1"));
    grdpnl1Layout = new QGridLayout(grdpnl1);
    grdpnl1Layout->setContentsMargins(0, 0, 0, 0);
    grdpnl1Layout->setHorizontalSpacing(0);
    grdpnl1Layout->setVerticalSpacing(0);

    lbl2 = Etykieta(grdpnl1, "lbl2", QStringLiteral("Ogranicz wydatki dla kategorii wydatków:"));
    lbl2->setContentsMargins(5, 4, 0, 4);
    lbl_Kategoria = Etykieta(grdpnl1, "lbl_Kategoria", QStringLiteral("(wybierz kategorię)"));
    // Starts from the label's own font, so face and size stay those of the window and only the
    // weight changes.
    QFont pogrubiona = lbl_Kategoria->font();
    pogrubiona.setBold(true);
    lbl_Kategoria->setFont(pogrubiona);
    lbl_Kategoria->setContentsMargins(4, 4, 0, 4);

    Label1 = Etykieta(grdpnl1, "Label1",
                      QStringLiteral("Maksymalna kwota wydatków w skali miesiąca\ndla wybranej kategorii:"));
    Label1->setContentsMargins(5, 20, 0, 0);
    Label4 = Etykieta(grdpnl1, "Label4", QStringLiteral("Wydatki dla tej kategorii na miesiąc:"));
    Label4->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    Label4->setContentsMargins(4, 0, 0, 0);

    // The editor and the button come in as references to pointers, so the members are already set
    // when the lambda returns and can be connected below. It parents the panel to grdpnl1, which
    // must exist by then.
    auto budujPanelEdytora = [this](const char* nazwaPanelu, TEdytorKwoty*& edytor, const char* nazwaEdytora,
                                    const QString& podpowiedz, QToolButton*& przycisk,
                                    const char* nazwaPrzycisku, const QString& podpowiedzPrzycisku) {
        QWidget* panel = Panel(grdpnl1, nazwaPanelu);
        panel->setFixedSize(200, 28);
        edytor = new TEdytorKwoty(panel);
        edytor->setObjectName(QString::fromLatin1(nazwaEdytora));
        edytor->setToolTip(podpowiedz);
        // No layout here, the positions are fixed within 200 by 28. The editor spans 5 to 162, the
        // button 165 to 197, which leaves a gap of 3 between them and 3 at the right edge; both
        // stand 3 from the top and bottom.
        edytor->setGeometry(5, 3, 157, 22);
        przycisk =
            PlaskiPrzycisk(panel, nazwaPrzycisku, QString(), podpowiedzPrzycisku, QStyle::SP_BrowserReload);
        przycisk->setGeometry(165, 3, 32, 22);
        return panel;
    };
    // The pairing is crosswise on purpose: the button beside the monthly amount computes it from
    // the yearly one, and the button beside the yearly amount computes it from the monthly one.
    // Each button changes the editor it stands next to.
    Panel7 = budujPanelEdytora(
        "Panel7", spine_MaxMiesiac, "spine_MaxMiesiac",
        QStringLiteral("Podaj maksymalną kwotę wydatków dla tej kategorii na miesiąc"), btn_UstawZRoku,
        "btn_UstawZRoku",
        QStringLiteral("Kliknij, aby ustawić kwotę miesięczną na podstawie ograniczenia rocznego"));
    Label2 = Etykieta(grdpnl1, "Label2",
                      QStringLiteral("Maksymalna kwota wydatków w skali roku\ndla wybranej kategorii:"));
    Label2->setContentsMargins(5, 20, 0, 0);
    Panel8 = budujPanelEdytora(
        "Panel8", spine_MaxRok, "spine_MaxRok",
        QStringLiteral("Podaj maksymalną kwotę wydatków dla tej kategorii na rok"), btn_UstawZMiesiaca,
        "btn_UstawZMiesiaca",
        QStringLiteral("Kliknij, aby ustawić kwotę roczną na podstawie ograniczenia miesięcznego"));
    // Both editors share one handler, so despite its name spine_MaxMiesiacChange also runs when
    // the yearly amount changes.
    for (TEdytorKwoty* edytor : {spine_MaxMiesiac, spine_MaxRok})
        connect(edytor, &TEdytorKwoty::valueChanged, this,
                Chronione(&TOgraniczeniaFormGlowny::spine_MaxMiesiacChange));
    connect(btn_UstawZRoku, &QToolButton::clicked, this,
            Chronione(&TOgraniczeniaFormGlowny::btn_UstawZRokuClick));
    connect(btn_UstawZMiesiaca, &QToolButton::clicked, this,
            Chronione(&TOgraniczeniaFormGlowny::btn_UstawZMiesiacaClick));

    // The rule told to the user here is the one KategoriaMaOgraniczenie applies: an amount of 0
    // does not count as a limit.
    Label3 =
        Etykieta(grdpnl1, "Label3", QStringLiteral("Uwaga\nKwota równa 0 (zero) oznacza brak ograniczeń"));
    Label3->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
    Label3->setContentsMargins(5, 10, 5, 0);
    sbtn_UsunOgraniczenie = PlaskiPrzycisk(grdpnl1, "sbtn_UsunOgraniczenie",
                                           QStringLiteral("Usuń ograniczenie dla tej kategorii"), QString(),
                                           QStyle::SP_DialogDiscardButton);
    connect(sbtn_UsunOgraniczenie, &QToolButton::clicked, this,
            Chronione(&TOgraniczeniaFormGlowny::sbtn_UsunOgraniczenieClick));
    // The wrapper with its trailing stretch keeps the button at its natural width at the left;
    // placed straight in the cell, it would have no such margin around it.
    auto* ramkaUsun = new QWidget(grdpnl1);
    auto* ukladUsun = new QHBoxLayout(ramkaUsun);
    ukladUsun->setContentsMargins(10, 10, 10, 10);
    ukladUsun->addWidget(sbtn_UsunOgraniczenie);
    ukladUsun->addStretch(1);

    pan_Warning = Panel(grdpnl1, "pan_Warning");
    pan_Warning->setFixedHeight(73);
    auto* ukladOstrzezenia = new QHBoxLayout(pan_Warning);
    ukladOstrzezenia->setContentsMargins(0, 10, 0, 0);
    Image2 = Etykieta(pan_Warning, "Image2", QString());
    Image2->setPixmap(TObrazki::Ostrzezenie());
    Image2->setFixedWidth(32);
    Image2->setAlignment(Qt::AlignCenter);
    lbl_Warning =
        Etykieta(pan_Warning, "lbl_Warning",
                 QStringLiteral("UWAGA !!!\nKwota ograniczenia rocznego jest mniejsza niż kwota wynikająca\n"
                                "z ograniczenia miesięcznego pomnożona razy ilość miesięcy"));
    lbl_Warning->setWordWrap(true);
    lbl_Warning->setMinimumWidth(10);
    // Ignored drops the text's own width from the layout's reckoning. Otherwise this long warning
    // could widen the first column and take room from the grid.
    lbl_Warning->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    ukladOstrzezenia->addWidget(Image2);
    ukladOstrzezenia->addWidget(lbl_Warning, 1);
    // Starts hidden, and lstbox_KatWydatkowClick hides it again before each new category is
    // evaluated.
    pan_Warning->hide();

    // The first column is as wide as its widest caption line, so the
    // two-line captions keep their two lines; the warning wraps within it.
    grdpnl1Layout->addWidget(lbl2, 0, 0);
    grdpnl1Layout->addWidget(lbl_Kategoria, 0, 1);
    grdpnl1Layout->addWidget(Label1, 1, 0);
    grdpnl1Layout->addWidget(Label4, 1, 1);
    grdpnl1Layout->addWidget(Panel7, 2, 0);
    grdpnl1Layout->addWidget(Label2, 3, 0);
    grdpnl1Layout->addWidget(Panel8, 4, 0);
    grdpnl1Layout->addWidget(Label3, 5, 0);
    grdpnl1Layout->addWidget(ramkaUsun, 6, 0);
    // The warning keeps to the top of its row.
    auto* ramkaOstrzezenia = new QWidget(grdpnl1);
    auto* ukladRamki = new QVBoxLayout(ramkaOstrzezenia);
    ukladRamki->setContentsMargins(0, 0, 0, 0);
    ukladRamki->addWidget(pan_Warning);
    ukladRamki->addStretch(1);
    grdpnl1Layout->addWidget(ramkaOstrzezenia, 7, 0);
    // The grid lies over the second column, below the category name and
    // Label4, down to the panel's bottom edge.
    grdpnl1Layout->addWidget(ZbudujSiatke(grdpnl1), 2, 1, 6, 1);
    grdpnl1Layout->setColumnStretch(0, 0);
    grdpnl1Layout->setColumnStretch(1, 1);
    // Row 7 takes the spare height, so rows 0 to 6 stay compact. The grid starts in row 2 and
    // spans 6 rows, 2 to 7, and so grows with it.
    grdpnl1Layout->setRowStretch(7, 1);
    return grdpnl1;
}

// Builds the table and its summary line as one panel, so both are shown and hidden together
// through pan_Grid.
QWidget* TOgraniczeniaFormGlowny::ZbudujSiatke(QWidget* rodzic) {
    pan_Grid = Panel(rodzic, "pan_Grid");
    // A little air between the captions of the first column and the grid.
    pan_Grid->setContentsMargins(6, 3, 4, 2);
    auto* uklad = new QVBoxLayout(pan_Grid);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);
    grid_Glowny = new QTableView(pan_Grid);
    grid_Glowny->setObjectName(QStringLiteral("grid_Glowny"));
    // Neither setModel nor setItemDelegate takes ownership, so the view is made the parent of both
    // objects and they are destroyed with it.
    fModelSiatki = new TModelSiatkiWydatkow(grid_Glowny);
    grid_Glowny->setModel(fModelSiatki);
    fDelegatPodsumowan = new TDelegatPodsumowania(grid_Glowny);
    grid_Glowny->setItemDelegate(fDelegatPodsumowan);
    grid_Glowny->verticalHeader()->hide();
    grid_Glowny->setSelectionMode(QAbstractItemView::NoSelection);
    grid_Glowny->setFocusPolicy(Qt::StrongFocus);
    // One Tab stop: Tab leaves the grid rather than walking its cells.
    grid_Glowny->setTabKeyNavigation(false);
    grid_Glowny->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_Glowny->setWordWrap(false);
    grid_Glowny->setStyleSheet(QStringLiteral("QTableView { background: white; selection-background-color: "
                                              "rgb(255, 255, 187); selection-color: black; }"));
    grid_Glowny->horizontalHeader()->setFixedHeight(22);
    // The vertical header sets the row heights even while hidden. They follow the font: a text
    // height of 13 gives rows of 21 with a minimum of 17.
    grid_Glowny->verticalHeader()->setDefaultSectionSize(grid_Glowny->fontMetrics().height() + 8);
    grid_Glowny->verticalHeader()->setMinimumSectionSize(grid_Glowny->fontMetrics().height() + 4);
    grid_Glowny->horizontalHeader()->setHighlightSections(false);
    grid_Glowny->setMinimumWidth(180);
    uklad->addWidget(grid_Glowny, 1);
    // Stands outside the table and without stretch, so the summaries stay in view while the rows
    // scroll.
    grid_Stopka = new TStopkaSiatki(pan_Grid);
    uklad->addWidget(grid_Stopka);
    // Hidden until a category is selected; UstawDostepnoscKontrolek switches it.
    pan_Grid->hide();
    // The columns and the summaries' lines follow the width left for the
    // rows, which the scroll bar's coming and going changes too.
    grid_Glowny->viewport()->installEventFilter(this);
    return pan_Grid;
}

void TOgraniczeniaFormGlowny::UstawKolejnoscTab() {
    // Visual order: the list side top to bottom, then the right side, then
    // the buttons at the bottom.
    const QList<QWidget*> kolejnosc{
        cb_PokazujUkryteKategorie, lstbox_KatWydatkow, sbtn_SortujAZ,  sbtn_SortujWaga, cbb_Lata,
        sb_PrzepiszZInnegoRoku,    spine_MaxMiesiac,   btn_UstawZRoku, spine_MaxRok,    btn_UstawZMiesiaca,
        sbtn_UsunOgraniczenie,     grid_Glowny,        btn_Pomoc,      btn_OK};
    // setTabOrder places its second widget right after its first, so the pairs must be linked from
    // the front: 14 widgets make 13 calls, each starting where the last one ended. A new control
    // has to be added to the list at its visual place.
    for (qsizetype i = 1; i < kolejnosc.size(); ++i)
        setTabOrder(kolejnosc[i - 1], kolejnosc[i]);
}
