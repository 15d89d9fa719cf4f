// The window as a user meets it: what can be read at the smallest and the
// usual size, where Tab goes, what the wheel and the keyboard may change.
#include "OknoTestowe.h"

#include "TDelegatPodsumowania.h"
#include "TModelSiatkiWydatkow.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

using TRodzaj = TRodzajWierszaSiatki;

namespace {

TDateTime D(int y, int m, int d) {
    return EncodeDateTime(y, m, d, 12, 0, 0, 0);
}

// Width in pixels of the text in the widget's own font, to be compared with the room the widget
// has.
int Szerokosc(const QWidget* w, const QString& tekst) {
    return w->fontMetrics().horizontalAdvance(tekst);
}

} // namespace

class OknoUzytkownika : public OknoTestowe {
protected:
    // Five years of months, long month names and amounts of six digits:
    // the widest texts the grid shows.
    void WypelnijLata() {
        DodajKategorie(1, QStringLiteral("Artykuły spożywcze"));
        DodajKategorie(2, QStringLiteral("Paliwo"));
        // Sixty months in which both categories spend, so the grid has a row for each month
        // whichever one is selected. The amounts of the first run from 123457.78 to 123468.78.
        for (int rok = 2020; rok <= 2024; ++rok)
            for (int m = 1; m <= 12; ++m) {
                DodajWydatek(1, 123456.78 + m, D(rok, m, 10));
                DodajWydatek(2, 12.5 * m, D(rok, m, 12));
            }
    }
    QTableView* Siatka() { return Kontrolka<QTableView>(*fOkno, "grid_Glowny"); }
    QScrollBar* Przewijanie() { return Siatka()->verticalScrollBar(); }
};

TEST_F(OknoUzytkownika, EveryFigureOfTheGridFitsItsCellAtTheSmallestAndTheUsualSize) {
    WypelnijLata();
    TOgraniczeniaFormGlowny& okno = Otworz();
    Wybierz(QStringLiteral("Artykuły spożywcze"));
    for (QSize rozmiar : {QSize(800, 600), QSize(964, 634), QSize(1400, 900)}) {
        SCOPED_TRACE(rozmiar.width());
        okno.resize(rozmiar);
        // Resizing leaves layout work pending. Without handling the events, the cells would be
        // measured at their previous size.
        QApplication::processEvents();
        // A minimum size larger than asked for would make the window refuse the resize, and the
        // checks would then run at some other width.
        ASSERT_EQ(okno.size(), rozmiar);
        QTableView* siatka = Siatka();
        // The layout of the summary text is asked from the delegate that draws it, so the test
        // needs this very type.
        const auto* delegat = qobject_cast<const TDelegatPodsumowania*>(siatka->itemDelegate());
        ASSERT_NE(delegat, nullptr);
        const QAbstractItemModel* model = siatka->model();
        const int widok = siatka->viewport()->width();
        const QFontMetrics miary(siatka->font());
        QFont pogrubiona = siatka->font();
        // Bold text is wider, so it needs metrics of its own. Measuring with the normal font would
        // let a clipped text pass.
        pogrubiona.setBold(true);
        const QFontMetrics miaryPogrubionej(pogrubiona);
        int podsumowania = 0;
        for (int wiersz = 0; wiersz < model->rowCount(); ++wiersz) {
            const auto rodzaj = static_cast<TRodzaj>(
                model->index(wiersz, 0).data(TModelSiatkiWydatkow::RodzajWierszaRole).toInt());
            if (rodzaj == TRodzaj::Miesiac) {
                const QRect miesiac = siatka->visualRect(model->index(wiersz, 0));
                const QRect kwota = siatka->visualRect(model->index(wiersz, 1));
                EXPECT_LE(miaryPogrubionej.horizontalAdvance(model->index(wiersz, 0).data().toString()),
                          miesiac.width());
                EXPECT_LE(miary.horizontalAdvance(model->index(wiersz, 1).data().toString()), kwota.width());
                // The amount column must end within the viewport, otherwise the figure could be
                // read only after scrolling sideways.
                EXPECT_LE(kwota.right(), widok);
            }
            if (rodzaj != TRodzaj::Podsumowanie)
                continue;
            ++podsumowania;
            const QModelIndex indeks = model->index(wiersz, 0);
            const QRect komorka = siatka->visualRect(indeks);
            // A spanned summary cell can be wider than the viewport. What counts is the part in
            // view, and the layout is asked for that width.
            const int widoczna = std::min(komorka.width(), widok - komorka.left());
            const TDelegatPodsumowania::TUklad uklad = delegat->Uklad(indeks, widoczna);
            // Every figure of the summary is on a line that fits...
            const QString tekst = model->index(wiersz, 1).data().toString();
            // The delegate may wrap a figure at a space, so it can be spread over two lines.
            // Joining the lines and dropping the spaces on both sides makes the search independent
            // of where the breaks fall.
            for (const QString& figura : tekst.split(QLatin1Char('\n')))
                EXPECT_TRUE(uklad.linie.join(QString())
                                .remove(QLatin1Char(' '))
                                .contains(QString(figura).remove(QLatin1Char(' '))))
                    << figura.toStdString();
            for (qsizetype i = 0; i < uklad.linie.size(); ++i) {
                // Without room beside the title, the title is the first line, in bold.
                const QFontMetrics& m = i == 0 && !uklad.obok ? miaryPogrubionej : miary;
                // The room for a line is the visible width less the left offset of the text and
                // the margin at the right.
                EXPECT_LE(m.horizontalAdvance(uklad.linie[i]),
                          widoczna - uklad.lewo - TDelegatPodsumowania::Margines)
                    << uklad.linie[i].toStdString();
            }
            // With the title beside the figures, it has to fit to the left of them with a margin
            // on either side.
            if (uklad.obok) {
                EXPECT_LE(miaryPogrubionej.horizontalAdvance(QStringLiteral("Podsumowanie")),
                          uklad.lewo - 2 * TDelegatPodsumowania::Margines);
            }
            // ...and the row is tall enough for all of them.
            EXPECT_LE(static_cast<int>(uklad.linie.size()) *
                          miary.boundingRect(QStringLiteral("Wy")).height(),
                      komorka.height());
        }
        // One summary for each year from 2020 to 2024. Without this count the loop would pass even
        // if it met no summary row at all.
        EXPECT_EQ(podsumowania, 5);

        for (const char* nazwa : {"lbl_StopkaLiczba", "lbl_StopkaSuma", "lbl_StopkaSrednia"}) {
            auto* etykieta = Kontrolka<QLabel>(okno, nazwa);
            EXPECT_TRUE(etykieta->isVisible()) << nazwa;
            // Compared with the contents rectangle, since the frame and margins of the label take
            // away room for the text.
            EXPECT_LE(Szerokosc(etykieta, etykieta->text()), etykieta->contentsRect().width())
                << nazwa << ": " << etykieta->text().toStdString();
            const QRect wStopce = etykieta->geometry();
            // geometry() is given in the coordinates of the parent, so it can be compared with the
            // parent's own rectangle.
            EXPECT_TRUE(etykieta->parentWidget()->rect().contains(wStopce)) << nazwa;
        }
        EXPECT_TRUE(Kontrolka<QLabel>(okno, "lbl_StopkaSuma")->text().startsWith(QStringLiteral("Suma: ")));
        auto* przepisz = Kontrolka<QToolButton>(okno, "sb_PrzepiszZInnegoRoku");
        // Narrower than its size hint, the button would cut its caption.
        EXPECT_GE(przepisz->width(), przepisz->sizeHint().width());
    }
}

TEST_F(OknoUzytkownika, CaptionsKeepTheirDesignedLines) {
    Otworz();
    for (const char* nazwa : {"Label1", "Label2", "Label3", "lbl2"}) {
        auto* etykieta = Kontrolka<QLabel>(*fOkno, nazwa);
        // Each line is measured separately, because the width of the whole text would count both
        // lines as one.
        for (const QString& linia : etykieta->text().split(QLatin1Char('\n')))
            EXPECT_LE(Szerokosc(etykieta, linia), etykieta->contentsRect().width()) << linia.toStdString();
        // One line break means two lines, which is the most a caption may have.
        EXPECT_LE(etykieta->text().count(QLatin1Char('\n')) + 1, 2);
    }
}

TEST_F(OknoUzytkownika, FooterStaysInViewWhileTheGridScrolls) {
    WypelnijLata();
    TOgraniczeniaFormGlowny& okno = Otworz();
    Wybierz(QStringLiteral("Paliwo"));
    QApplication::processEvents();
    auto* stopka = Kontrolka<QWidget>(okno, "grid_Stopka");
    // Five years of twelve months give 60, so the footer counts months and leaves out the headers
    // and summaries.
    EXPECT_EQ(Kontrolka<QLabel>(okno, "lbl_StopkaLiczba")->text(), QStringLiteral("L.p. 60"));
    const QRect przed = stopka->geometry();
    // If everything fitted without scrolling, the loop below would move nothing and prove nothing.
    ASSERT_GT(Przewijanie()->maximum(), 0);
    // The middle, the end and back to the top, so that the return is covered too.
    for (int wartosc : {Przewijanie()->maximum() / 2, Przewijanie()->maximum(), 0}) {
        Przewijanie()->setValue(wartosc);
        QApplication::processEvents();
        EXPECT_TRUE(stopka->isVisible());
        EXPECT_EQ(stopka->geometry(), przed);
        // Both points are mapped to the window, as the two widgets may have different parents. The
        // top of the footer must lie at or below the bottom edge of the grid.
        EXPECT_GE(stopka->mapTo(&okno, QPoint(0, 0)).y(),
                  Siatka()->mapTo(&okno, QPoint(0, Siatka()->height())).y());
    }
    // The footer row is the model's last; the grid does not show it a second time.
    EXPECT_TRUE(Siatka()->isRowHidden(Siatka()->model()->rowCount() - 1));
}

TEST_F(OknoUzytkownika, EachSelectionOpensTheGridAtItsNewestYear) {
    WypelnijLata();
    Otworz();
    Wybierz(QStringLiteral("Paliwo"));
    QApplication::processEvents();
    Przewijanie()->setValue(Przewijanie()->maximum());
    QApplication::processEvents();
    // The grid must really be scrolled away from the top, otherwise the 0 expected after the new
    // selection would mean nothing.
    ASSERT_GT(Przewijanie()->value(), 0);
    Wybierz(QStringLiteral("Artykuły spożywcze"));
    QApplication::processEvents();
    EXPECT_EQ(Przewijanie()->value(), 0);
    // The scroll value alone does not tell what is on top, so the cell near the corner is read as
    // well: it has to be the header of the newest year.
    EXPECT_EQ(Siatka()->indexAt(QPoint(5, 5)).data().toString(), QStringLiteral("Rok 2024"));
}

TEST_F(OknoUzytkownika, TabEntersTheGridOnceAndLeavesIt) {
    WypelnijLata();
    TOgraniczeniaFormGlowny& okno = Otworz();
    Wybierz(QStringLiteral("Paliwo"));
    auto* usun = Kontrolka<QToolButton>(okno, "sbtn_UsunOgraniczenie");
    usun->setFocus();
    QApplication::processEvents();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Siatka());
    // By default a table view uses Tab to step from cell to cell, so one press leading out of it
    // shows that the grid takes a single stop.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Kontrolka<QPushButton>(okno, "btn_Pomoc"));

    // A whole round of Tab visits only controls that can be seen, in the
    // order they are laid out, and comes back.
    const QStringList oczekiwane{"btn_OK",
                                 "cb_PokazujUkryteKategorie",
                                 "lstbox_KatWydatkow",
                                 "sbtn_SortujAZ",
                                 "sbtn_SortujWaga",
                                 "cbb_Lata",
                                 "sb_PrzepiszZInnegoRoku",
                                 "spine_MaxMiesiac",
                                 "btn_UstawZRoku",
                                 "spine_MaxRok",
                                 "btn_UstawZMiesiaca",
                                 "sbtn_UsunOgraniczenie",
                                 "grid_Glowny",
                                 "btn_Pomoc",
                                 "btn_OK"};
    // The round starts at the button that both opens and closes the expected list, so the last
    // entry proves that the focus has come full circle.
    Kontrolka<QPushButton>(okno, "btn_OK")->setFocus();
    QStringList odwiedzone;
    for (int i = 0; i < oczekiwane.size(); ++i) {
        QWidget* w = QApplication::focusWidget();
        ASSERT_NE(w, nullptr);
        // A spin box's focus is its own; its line edit is part of it.
        if (!w->objectName().startsWith(QStringLiteral("spine_")) && w->parentWidget() &&
            w->parentWidget()->objectName().startsWith(QStringLiteral("spine_")))
            w = w->parentWidget();
        EXPECT_TRUE(w->isVisible()) << w->metaObject()->className();
        odwiedzone << w->objectName();
        // The key goes to the widget that really has the focus, not to w, which may have been
        // replaced by the spin box around it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(odwiedzone, oczekiwane);
}

TEST_F(OknoUzytkownika, AThirdDecimalCannotBeTyped) {
    DodajKategorie(1, QStringLiteral("Jedzenie"));
    TOgraniczeniaFormGlowny& okno = Otworz();
    Wybierz(QStringLiteral("Jedzenie"));
    auto* edytor = Kontrolka<TEdytorKwoty>(okno, "spine_MaxMiesiac");
    auto* pole = edytor->findChild<QLineEdit*>();
    edytor->setFocus();
    pole->selectAll();
    // The third decimal is refused as it is typed: the text stays at 1,99 and is not rounded up to
    // 2,00.
    QTest::keyClicks(pole, QStringLiteral("1,999"));
    EXPECT_EQ(pole->text(), QStringLiteral("1,99"));
    EXPECT_DOUBLE_EQ(edytor->value(), 1.99);
    Kontrolka<QToolButton>(okno, "btn_UstawZMiesiaca")->click();
    // 1.99 * 12 = 23.88. The next check relies on it: a year derived from the month equals twelve
    // months and must not raise the warning through a rounding error.
    EXPECT_DOUBLE_EQ(Kontrolka<TEdytorKwoty>(okno, "spine_MaxRok")->value(), 23.88);
    EXPECT_FALSE(Kontrolka<QFrame>(okno, "pan_Warning")->isVisibleTo(&okno));
    // The limit of two decimals holds after a dot as well as a comma, and with the suffix present.
    // Spaces between thousands do not disturb it.
    struct Przypadek {
        const char* tekst;
        QValidator::State stan;
    } przypadki[] = {{"12,34", QValidator::Acceptable},
                     {"12,345", QValidator::Invalid},
                     {"12.345 zł", QValidator::Invalid},
                     {"1 234,5 zł", QValidator::Acceptable}};
    for (const auto& p : przypadki) {
        QString tekst = QString::fromUtf8(p.tekst);
        int pozycja = 0;
        EXPECT_EQ(edytor->validate(tekst, pozycja), p.stan) << p.tekst;
    }
}

TEST_F(OknoUzytkownika, TheWheelChangesALimitOnlyInTheEditorWithTheFocus) {
    DodajKategorie(1, QStringLiteral("Jedzenie"));
    DodajOgraniczenie(1, 750, 0, static_cast<uint16_t>(BiezacyRok()));
    TOgraniczeniaFormGlowny& okno = Otworz();
    Wybierz(QStringLiteral("Jedzenie"));
    auto* edytor = Kontrolka<TEdytorKwoty>(okno, "spine_MaxMiesiac");
    auto krecenie = [&] {
        const QPointF srodek(edytor->width() / 2.0, edytor->height() / 2.0);
        // A vertical angle of -120 is one usual notch towards the user. The event is sent straight
        // to the editor, so neither the position of the pointer nor the focus decides who receives
        // it.
        QWheelEvent zdarzenie(srodek, edytor->mapToGlobal(srodek), QPoint(), QPoint(0, -120), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(edytor, &zdarzenie);
    };
    // With the focus elsewhere, turning the wheel over the editor must leave the amount alone,
    // mark nothing as unsaved and not pull the focus to the editor.
    Kontrolka<QPushButton>(okno, "btn_OK")->setFocus();
    krecenie();
    EXPECT_EQ(edytor->value(), 750);
    EXPECT_FALSE(K().ZmienionoINiezapisanoOgraniczenia());
    EXPECT_FALSE(edytor->hasFocus());

    okno.activateWindow();
    // A widget reports hasFocus() only in the active window, so activation has to finish before
    // the focus is checked.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&okno));
    edytor->setFocus();
    ASSERT_TRUE(edytor->hasFocus());
    krecenie();
    // One notch down is one step of 1, so 750 becomes 749, and this time the record counts as
    // changed.
    EXPECT_EQ(edytor->value(), 749);
    EXPECT_TRUE(K().ZmienionoINiezapisanoOgraniczenia());
}

TEST_F(OknoUzytkownika, TheListShowsItsTopAfterEachSort) {
    // Names run down from Kategoria 60 to Kategoria 01 while the weight rises from 0 to 59. The
    // number is padded to two digits so that sorting by text agrees with sorting by number.
    for (int i = 0; i < 60; ++i)
        DodajKategorie(i + 1, QStringLiteral("Kategoria %1").arg(60 - i, 2, 10, QLatin1Char('0')), false, i);
    TOgraniczeniaFormGlowny& okno = Otworz();
    auto* lista = Kontrolka<QListWidget>(okno, "lstbox_KatWydatkow");
    QApplication::processEvents();
    for (const char* przycisk : {"sbtn_SortujAZ", "sbtn_SortujWaga", "sbtn_SortujAZ"}) {
        // The list is scrolled to its end before each sort, otherwise a sort that leaves the
        // position alone would go unnoticed after the first round.
        lista->verticalScrollBar()->setValue(lista->verticalScrollBar()->maximum());
        QApplication::processEvents();
        ASSERT_GT(lista->verticalScrollBar()->value(), 0);
        Kontrolka<QToolButton>(okno, przycisk)->click();
        QApplication::processEvents();
        EXPECT_EQ(lista->verticalScrollBar()->value(), 0) << przycisk;
        // The position alone could be 0 with stale contents, so the item drawn near the corner
        // must also be the first one of the list.
        EXPECT_EQ(lista->itemAt(5, 5), lista->item(0)) << przycisk;
    }
}
