// The table catalogue, export names and where the data file lies.

#include "TPlikiDB.h"

#include <QCoreApplication>
#include <QDir>
#include <gtest/gtest.h>

#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// One expected row: a table's enumerator and the three strings TPlikiDB must give for it. The
// strings are UTF-8 literals, so every comparison turns them into QString with fromUtf8; otherwise
// the Polish letters could be misread.
struct Katalog {
    TTabele tabela;
    const char* nazwa;
    const char* tytul;
    const char* eksport; // name part of an export file; empty: no name at all
};

// The three strings are listed separately because none can be derived from another. Two tables
// share the name ZleceniaStale, the history tables export under "Zlecenia stałe - ..." although
// their captions begin with "Historia", and PrzychodyIRozchody has an export name but neither name
// nor caption. A new table needs its own row here.
const Katalog katalog[] = {
    {TTabele::Wydatki, "Wydatki", "Wydatki", "Wydatki"},
    {TTabele::Przychody, "Przychody", "Przychody", "Przychody"},
    {TTabele::Oszczednosci, "Oszczednosci", "Oszczędności", "Oszczędności"},
    {TTabele::Osoby, "Osoby", "Osoby", "Osoby"},
    {TTabele::Kategorie_Wydatki, "KategorieWydatkow", "Kategorie wydatków", "Kategorie wydatków"},
    {TTabele::Kategorie_Przychody, "KategoriePrzychodow", "Kategorie przychodów", "Kategorie przychodów"},
    {TTabele::Kategorie_Oszczednosci, "KategorieOszczednosci", "Kategorie oszczędności",
     "Kategorie oszczędności"},
    {TTabele::Pusta, "", "", ""},
    {TTabele::HistoriaPrzelewow, "HistoriaPrzelewow", "Historia przelewów oszczędności",
     "Historia przelewów oszczędności"},
    {TTabele::ZleceniaStaleWydatki, "ZleceniaStale", "Zlecenia stałe - wydatki", "Zlecenia stałe - wydatki"},
    {TTabele::ZleceniaStalePrzychody, "ZleceniaStale", "Zlecenia stałe - przychody",
     "Zlecenia stałe - przychody"},
    {TTabele::HistoriaZlecenStalychWydatki, "HistoriaZlecenStalych", "Historia zleceń stałych - wydatki",
     "Zlecenia stałe - wydatki"},
    {TTabele::HistoriaZlecenStalychPrzychody, "HistoriaZlecenStalych", "Historia zleceń stałych - przychody",
     "Zlecenia stałe - przychody"},
    {TTabele::StanyOszczednosci, "StanOszczednosci", "Stany oszczędności", "Stany oszczędności"},
    {TTabele::PrzychodyIRozchody, "", "", "Przychody i rozchody"},
    {TTabele::Plany, "Plany", "Plany", "Plany"},
    {TTabele::Ograniczenia, "Ograniczenia", "Ograniczenia", "Ograniczenia"},
    {TTabele::Lokaty, "Lokaty", "Lokaty", "Lokaty"},
    {TTabele::HarmonogramyLokatBankowych, "HarmonogramyLokat", "Lokaty bankowe", "Lokaty bankowe"},
};

TEST(PlikiDB, NamesCaptionsAndExportNamesOfEveryTable) {
    const TPlikiDB pliki(QStringLiteral("/dane/DataFile.dat"));
    // The month, day and second have one digit each, so the expected 2013-05-07_14-30-05 also
    // proves that the fields are padded with zeros.
    const QDateTime czas(QDate(2013, 5, 7), QTime(14, 30, 5));
    // Stops the build when a table is added without a row. It compares only the number of rows, so
    // a repeated row could stand in for a missing one.
    static_assert(std::size(katalog) == IloscTabel);
    for (const Katalog& k : katalog) {
        SCOPED_TRACE(k.nazwa);
        EXPECT_EQ(pliki.PobierzNazweTabeli(k.tabela), QString::fromUtf8(k.nazwa));
        EXPECT_EQ(pliki.PobierzCaptionTabeli(k.tabela), QString::fromUtf8(k.tytul));
        const QString eksport = QString::fromUtf8(k.eksport);
        // Wydatki gives "Wydatki_2013-05-07_14-30-05.csv". A table without an export name must
        // give an entirely empty string, not a bare time and extension.
        EXPECT_EQ(pliki.WygenerujNazwePlikuDoExportu(k.tabela, QStringLiteral("csv"), czas),
                  eksport.isEmpty() ? QString() : eksport + QStringLiteral("_2013-05-07_14-30-05.csv"));
    }
}

TEST(PlikiDB, PropertiesHoldTheSameNamesAndCaptions) {
    // The braces matter: with QString() in their place this line would declare a function named p
    // instead of an object.
    const TPlikiDB p(QString{});
    using Wlasciwosc = const QString& (TPlikiDB::*)() const noexcept;
    // The pointer type fixes the signature as well: a getter that returned by value, or lost const
    // or noexcept, would no longer convert to it and the test would not compile.
    const std::pair<Wlasciwosc, const char*> wlasciwosci[] = {
        {&TPlikiDB::TabNameWydatki, "Wydatki"},
        {&TPlikiDB::TabNamePrzychody, "Przychody"},
        {&TPlikiDB::TabNameOszczednosci, "Oszczednosci"},
        {&TPlikiDB::TabNameKategorieWydatkow, "KategorieWydatkow"},
        {&TPlikiDB::TabNameKategoriePrzychodow, "KategoriePrzychodow"},
        {&TPlikiDB::TabNameKategorieOszczednosci, "KategorieOszczednosci"},
        {&TPlikiDB::TabNameOsoby, "Osoby"},
        {&TPlikiDB::TabNameHistoriaPrzelewowOszczednosci, "HistoriaPrzelewow"},
        {&TPlikiDB::TabNameZleceniaStale, "ZleceniaStale"},
        {&TPlikiDB::TabNameHistoriaZlecenStalych, "HistoriaZlecenStalych"},
        {&TPlikiDB::TabNameStanOszczednosci, "StanOszczednosci"},
        {&TPlikiDB::TabNamePlany, "Plany"},
        {&TPlikiDB::TabNameOgraniczenia, "Ograniczenia"},
        {&TPlikiDB::TabNameLokaty, "Lokaty"},
        {&TPlikiDB::TabNameHarmonogramyLokat, "HarmonogramyLokat"},
        {&TPlikiDB::TabCaptionWydatki, "Wydatki"},
        {&TPlikiDB::TabCaptionPrzychody, "Przychody"},
        {&TPlikiDB::TabCaptionOszczednosci, "Oszczędności"},
        {&TPlikiDB::TabCaptionKategorieWydatkow, "Kategorie wydatków"},
        {&TPlikiDB::TabCaptionKategoriePrzychodow, "Kategorie przychodów"},
        {&TPlikiDB::TabCaptionKategorieOszczednosci, "Kategorie oszczędności"},
        {&TPlikiDB::TabCaptionOsoby, "Osoby"},
        {&TPlikiDB::TabCaptionHistoriaPrzelewowOszczednosci, "Historia przelewów oszczędności"},
        {&TPlikiDB::TabCaptionZleceniaStaleWydatki, "Zlecenia stałe - wydatki"},
        {&TPlikiDB::TabCaptionZleceniaStalePrzychody, "Zlecenia stałe - przychody"},
        {&TPlikiDB::TabCaptionHistoriaZleceniaStaleWydatki, "Historia zleceń stałych - wydatki"},
        {&TPlikiDB::TabCaptionHistoriaZleceniaStalePrzychody, "Historia zleceń stałych - przychody"},
        {&TPlikiDB::TabCaptionStanOszczednosci, "Stany oszczędności"},
        {&TPlikiDB::TabCaptionPlany, "Plany"},
        {&TPlikiDB::TabCaptionOgraniczenia, "Ograniczenia"},
        {&TPlikiDB::TabCaptionLokaty, "Lokaty"},
        {&TPlikiDB::TabCaptionHarmonogramyLokat, "Lokaty bankowe"},
    };
    for (const auto& [wlasciwosc, oczekiwana] : wlasciwosci)
        EXPECT_EQ((p.*wlasciwosc)(), QString::fromUtf8(oczekiwana));
}

TEST(PlikiDB, ListsTheCaptionsOfTheTablesInUse) {
    // QStringList compares element by element, so the order is part of the expectation, and it
    // differs from the order of katalog: Osoby is fourth there and ninth here. The 17 captions are
    // the 19 rows of katalog without Pusta and PrzychodyIRozchody, whose captions are empty.
    const QStringList oczekiwane = {QStringLiteral("Wydatki"),
                                    QStringLiteral("Przychody"),
                                    QStringLiteral("Oszczędności"),
                                    QStringLiteral("Historia przelewów oszczędności"),
                                    QStringLiteral("Stany oszczędności"),
                                    QStringLiteral("Kategorie wydatków"),
                                    QStringLiteral("Kategorie przychodów"),
                                    QStringLiteral("Kategorie oszczędności"),
                                    QStringLiteral("Osoby"),
                                    QStringLiteral("Zlecenia stałe - wydatki"),
                                    QStringLiteral("Zlecenia stałe - przychody"),
                                    QStringLiteral("Historia zleceń stałych - wydatki"),
                                    QStringLiteral("Historia zleceń stałych - przychody"),
                                    QStringLiteral("Plany"),
                                    QStringLiteral("Ograniczenia"),
                                    QStringLiteral("Lokaty"),
                                    QStringLiteral("Lokaty bankowe")};
    EXPECT_EQ(TPlikiDB(QString()).NazwyUzywanychTabel(), oczekiwane);
}

// Covers the call without a time argument, where the name depends on the clock and the expected
// value has to be built from a reading taken beside it.
TEST(PlikiDB, ExportNamesUseTheCurrentTimeToTheSecond) {
    const TPlikiDB pliki(QString{});
    QString pierwsza;
    QString druga;
    QDateTime przed;
    // Retry when the two calls straddle a change of second.
    do {
        // Read before both calls and compared with the clock after them: when the whole seconds
        // agree, both names were made within that second and this reading gives their exact
        // suffix. With 14:30:05.990 here and 14:30:06.010 at the check, the round is repeated.
        przed = QDateTime::currentDateTime();
        pierwsza = pliki.WygenerujNazwePlikuDoExportu(TTabele::PrzychodyIRozchody, QStringLiteral("xls"));
        druga = pliki.WygenerujNazwePlikuDoExportu(TTabele::PrzychodyIRozchody, QStringLiteral("xls"));
    } while (przed.toSecsSinceEpoch() != QDateTime::currentDateTime().toSecsSinceEpoch());
    EXPECT_EQ(pierwsza, druga);
    EXPECT_EQ(pierwsza, QStringLiteral("Przychody i rozchody_") +
                            przed.toString(QStringLiteral("yyyy-MM-dd_hh-mm-ss")) + QStringLiteral(".xls"));
}

TEST(PlikiDB, OutsideADebuggerTheDataFileIsThePathGiven) {
    // Under a tracer DataFile() may give the development path instead of the argument, so the
    // expectation below would not hold.
    if (TPlikiDB::ProcesPodDebuggerem())
        GTEST_SKIP() << "the tests run under a debugger";
    // The path comes back unchanged: an empty one is not replaced by a default, and a relative one
    // is not made absolute.
    for (const QString& sciezka :
         {QStringLiteral("/nie/ma/takiego/DataFile.dat"), QString(), QStringLiteral("dane.db")})
        EXPECT_EQ(TPlikiDB(sciezka).DataFile(), sciezka);
}

TEST(PlikiDB, ReadsTheTracerFromTheProcessStatus) {
    // The text has the form of Linux's process status file, where TracerPid is 0 when nobody
    // traces the process. Passing it as an argument lets both answers be tested without a
    // debugger.
    EXPECT_FALSE(TPlikiDB::StatusWskazujeDebugger("Name:\ttest\nState:\tR\nTracerPid:\t0\nUid:\t0\n"));
    EXPECT_TRUE(TPlikiDB::StatusWskazujeDebugger("Name:\ttest\nTracerPid:\t4711\nUid:\t0\n"));
    // A status without a TracerPid line, or an empty one, counts as not traced.
    EXPECT_FALSE(TPlikiDB::StatusWskazujeDebugger("Name:\ttest\n"));
    EXPECT_FALSE(TPlikiDB::StatusWskazujeDebugger(""));
}

TEST(PlikiDB, TheDevelopmentDataFileLiesInDataNextToTheExecutable) {
    // applicationDirPath() needs a living QCoreApplication, so the test program must create one
    // before the tests run.
    EXPECT_EQ(TPlikiDB::PlikDanychPodDebuggerem(),
              QDir::toNativeSeparators(QCoreApplication::applicationDirPath() +
                                       QStringLiteral("/Data/DataFile.dat")));
}

// A child process that its parent traces sees the development data file,
// unless the user named the file: then the file named is the one opened.
TEST(PlikiDB, UnderADebuggerTheDefaultFileGivesWayToTheDevelopmentOneButANamedFileDoesNot) {
    // The child's exit codes. A failed expectation in the child would be recorded only in its own
    // copy of the test state, so the exit status carries the result to the parent.
    enum : int { Zgodny = 0, Niezgodny = 1, BezSledzenia = 2, PtraceNiedostepny = 3 };
    const QString podany = QStringLiteral("/dane/DataFile.dat");
    // Each case gets a new child, so the tracing and the setting made by UstawPlikWskazany end
    // with it and do not reach the other case or later tests.
    for (const bool wskazany : {false, true}) {
        SCOPED_TRACE(wskazany ? "a file the user named" : "the default location");
        const pid_t dziecko = fork();
        ASSERT_GE(dziecko, 0);
        if (dziecko == 0) {
            // Makes the parent the tracer of this child, which is what ProcesPodDebuggerem() has
            // to notice.
            if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0)
                _exit(PtraceNiedostepny);
            // Has its own code, so that an undetected tracer is not mistaken for a wrong choice of
            // path.
            if (!TPlikiDB::ProcesPodDebuggerem())
                _exit(BezSledzenia);
            // Set before the TPlikiDB below is constructed, so the choice is in place whenever the
            // object makes use of it.
            TPlikiDB::UstawPlikWskazany(wskazany);
            const QString oczekiwany = wskazany ? podany : TPlikiDB::PlikDanychPodDebuggerem();
            // _exit leaves at once, without running exit handlers or flushing output buffers
            // inherited from the parent, and keeps the child from going on with the remaining
            // tests.
            _exit(TPlikiDB(podany).DataFile() == oczekiwany ? Zgodny : Niezgodny);
        }
        int status = 0;
        ASSERT_EQ(waitpid(dziecko, &status, 0), dziecko);
        // A traced child stops on a signal instead of dying from it, and waitpid reports that
        // stop. It has to be killed and waited for again before FAIL() returns from the test, or
        // it would stay behind stopped.
        if (WIFSTOPPED(status)) {
            kill(dziecko, SIGKILL);
            waitpid(dziecko, &status, 0);
            FAIL() << "the traced child stopped on a signal";
        }
        // WEXITSTATUS has a meaning only after a normal exit, so this comes before both uses of
        // it.
        ASSERT_TRUE(WIFEXITED(status));
        // Checked before the comparison with Zgodny, since a system that forbids ptrace says
        // nothing about TPlikiDB.
        if (WEXITSTATUS(status) == PtraceNiedostepny)
            GTEST_SKIP() << "ptrace is not permitted here";
        // A 1 here means the wrong file was chosen, a 2 that the tracer was not noticed.
        EXPECT_EQ(WEXITSTATUS(status), Zgodny);
    }
}

} // namespace
