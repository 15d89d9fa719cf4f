/*
 * Checks a list of 32-bit integers that can enforce a value range, a duplicate policy and sorted
 * order, and can save itself to a byte stream. Add applies these rules, so whether a test sets
 * them before or after filling the list decides what the list holds. Contents are compared as
 * plain vectors, and errors by type and often by full message text. The stream tests treat
 * properties as name and value pairs, where the caller reads the name and ReadProperty then
 * consumes the value.
 */
#include "TIntegerList.h"
#include "EBlad.h"
#include "TReader.h"
#include "TWriter.h"

#include <QByteArray>
#include <QStringList>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

// Copies the elements out through Count and Get, so the result is a snapshot that later changes to
// the list do not touch.
std::vector<int32_t> Elementy(const TIntegerList& lista) {
    std::vector<int32_t> wynik;
    for (int i = 0; i < lista.Count(); ++i)
        wynik.push_back(lista.Get(i));
    return wynik;
}

// Goes through Add, so the range, duplicate policy and sorted mode set beforehand all apply: {9,
// 2, 5} put into a sorted list comes out as 2, 5, 9.
void Wypelnij(TIntegerList& lista, std::initializer_list<int32_t> wartosci) {
    for (const int32_t w : wartosci)
        lista.Add(w);
}

// Runs the action and returns the message of the error it must raise.
template <typename Wyjatek> std::string Komunikat(const std::function<void()>& akcja) {
    // Subclasses of the requested error are caught too. An unrelated exception passes through and
    // fails the test in the framework.
    try {
        akcja();
    } catch (const Wyjatek& e) {
        return e.Komunikat().toStdString();
    }
    // A fatal assertion cannot be used in a function that returns a value, so the failure is
    // recorded and an empty text is returned.
    ADD_FAILURE() << "no error raised";
    return {};
}

// ---- Range --------------------------------------------------------------------

TEST(TIntegerListTest, MinAloneRaisesMaxSoTheRangeStaysInactive) {
    TIntegerList lista;
    // Raising the minimum to 5 pulls the maximum up to 5 as well. Equal bounds switch the range
    // check off, which is why -1000 and 1000 are both accepted below.
    lista.SetMin(5);
    EXPECT_EQ(lista.Min(), 5);
    EXPECT_EQ(lista.Max(), 5);
    EXPECT_NO_THROW(lista.Add(-1000));
    EXPECT_NO_THROW(lista.Add(1000));
    EXPECT_EQ(lista.Count(), 2);
}

TEST(TIntegerListTest, MaxBelowMinLowersMin) {
    TIntegerList lista;
    lista.SetMin(5);
    // The bound set last wins: the maximum of 2 is kept and the minimum drops from 5 to 2, so the
    // setters never leave the minimum above the maximum here.
    lista.SetMax(2);
    EXPECT_EQ(lista.Min(), 2);
    EXPECT_EQ(lista.Max(), 2);
}

TEST(TIntegerListTest, ActiveRangeRejectsOutsideValuesAndKeepsTheList) {
    TIntegerList lista;
    lista.SetMin(1);
    lista.SetMax(10);
    Wypelnij(lista, {1, 10, 4});

    // Each position used here is valid, including Insert at 3, which equals Count. Only the value
    // can therefore cause the error. The lambdas hold the list by reference and run later, in the
    // loop.
    const std::function<void()> odrzucone[] = {
        [&] { lista.Add(11); },       [&] { lista.Add(0); },     [&] { lista.Insert(0, 11); },
        [&] { lista.Insert(3, -5); }, [&] { lista.Put(1, 11); }, [&] { lista.Put(0, 0); },
    };
    for (size_t i = 0; i < std::size(odrzucone); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Komunikat<EOutOfRange>(odrzucone[i]), "Value must be within 1..10");
        EXPECT_EQ(Elementy(lista), (std::vector<int32_t>{1, 10, 4}));
    }
}

TEST(TIntegerListTest, OutOfRangeIsAListError) {
    TIntegerList lista;
    lista.SetMin(1);
    lista.SetMax(10);
    // The range error is also caught as the general list error, so a handler for EOutOfRange has
    // to stand before one for EListError.
    EXPECT_THROW(lista.Add(11), EListError);
}

TEST(TIntegerListTest, BoundsThatExcludeElementsAreRefusedAndLeftUnchanged) {
    TIntegerList lista;
    lista.SetMin(-10);
    lista.SetMax(20);
    Wypelnij(lista, {3, 7});

    // The element 3 blocks a minimum of 4, and 7 blocks a maximum of 6. The carriage return
    // between the two sentences is part of the expected text.
    EXPECT_EQ(Komunikat<EOutOfRange>([&] { lista.SetMin(4); }),
              "Unable to set new minimum value.\rList contains values below 4");
    EXPECT_EQ(Komunikat<EOutOfRange>([&] { lista.SetMax(6); }),
              "Unable to set new maximum value.\rList contains values above 6");
    // A refused bound must not be stored, so the check against the elements has to come before the
    // assignment.
    EXPECT_EQ(lista.Min(), -10);
    EXPECT_EQ(lista.Max(), 20);

    // Bounds equal to the extreme elements are fine.
    lista.SetMin(3);
    lista.SetMax(7);
    EXPECT_EQ(lista.Min(), 3);
    EXPECT_EQ(lista.Max(), 7);
}

// ---- Adding, duplicates and lookup --------------------------------------------

TEST(TIntegerListTest, UnsortedAcceptAppendsAndIndexOfFindsTheLastEqual) {
    TIntegerList lista;
    EXPECT_EQ(lista.Add(3), 0);
    EXPECT_EQ(lista.Add(5), 1);
    EXPECT_EQ(lista.Add(3), 2);
    // With 3 at positions 0 and 2 the answer is 2, so a search from the front that stops at the
    // first match would break this.
    EXPECT_EQ(lista.IndexOf(3), 2);
    EXPECT_EQ(lista.IndexOf(5), 1);
    EXPECT_EQ(lista.IndexOf(4), -1);
}

TEST(TIntegerListTest, IgnorePolicyReturnsTheExistingIndex) {
    for (const bool posortowana : {false, true}) {
        SCOPED_TRACE(posortowana);
        TIntegerList lista;
        lista.SetDuplicates(TDuplicates::dupIgnore);
        lista.SetSorted(posortowana);
        Wypelnij(lista, {8, 2, 5});
        // The index depends on the mode: 5 sits at 2 in the unsorted 8, 2, 5 and at 1 in the
        // sorted 2, 5, 8. It is looked up rather than written as a constant.
        const int indeks = lista.IndexOf(5);
        EXPECT_EQ(lista.Add(5), indeks);
        EXPECT_EQ(lista.Count(), 3);
    }
}

TEST(TIntegerListTest, ErrorPolicyRaisesListErrorAndKeepsTheList) {
    for (const bool posortowana : {false, true}) {
        SCOPED_TRACE(posortowana);
        TIntegerList lista;
        lista.SetDuplicates(TDuplicates::dupError);
        lista.SetSorted(posortowana);
        Wypelnij(lista, {8, 2, 5});
        // The snapshot is taken after filling because the order differs between the modes; the
        // refused Add must leave either one as it was.
        const std::vector<int32_t> przed = Elementy(lista);
        EXPECT_EQ(Komunikat<EListError>([&] { lista.Add(5); }),
                  "Value 5 already exists in the no duplicates list");
        EXPECT_EQ(Elementy(lista), przed);
    }
}

TEST(TIntegerListTest, SortedModeKeepsOrderAndAddReturnsTheFirstPosition) {
    TIntegerList lista;
    lista.SetSorted(true);
    Wypelnij(lista, {9, 2, 5});
    EXPECT_EQ(Elementy(lista), (std::vector<int32_t>{2, 5, 9}));
    // A new value goes in front of its equals: adding 5 to 2, 5, 9 returns 1, not 2.
    EXPECT_EQ(lista.Add(5), 1);
    EXPECT_EQ(Elementy(lista), (std::vector<int32_t>{2, 5, 5, 9}));
    EXPECT_EQ(lista.Add(1), 0);
    EXPECT_EQ(lista.Add(10), 5);
}

TEST(TIntegerListTest, SortedOnSortsOnceSortedOffOnlyClearsTheFlag) {
    TIntegerList lista;
    Wypelnij(lista, {4, -1, 3});
    lista.SetSorted(true);
    EXPECT_EQ(Elementy(lista), (std::vector<int32_t>{-1, 3, 4}));
    // Leaving sorted mode keeps the current order, and from then on Add appends, so 0 lands after
    // 4.
    lista.SetSorted(false);
    EXPECT_FALSE(lista.Sorted());
    lista.Add(0);
    EXPECT_EQ(Elementy(lista), (std::vector<int32_t>{-1, 3, 4, 0}));
    // Put and Insert do not restore the order in sorted mode either.
    lista.SetSorted(true);
    // Switching the mode on has just sorted the list to -1, 0, 3, 4. Put then overwrites position
    // 0 with 100 and nothing moves it to the end, although the sorted flag is still set.
    lista.Put(0, 100);
    EXPECT_EQ(Elementy(lista), (std::vector<int32_t>{100, 0, 3, 4}));
}

// The first middle position among five elements is 2, which already holds a 3. Under dupIgnore and
// dupError that ends the search, while dupAccept goes on to the left until position 1. A missing 4
// gives 4, the place between the last 3 and the 7.
TEST(TIntegerListTest, FindBisectsAsDocumented) {
    const struct {
        TDuplicates polityka;
        int32_t wartosc;
        bool znaleziono;
        int indeks;
    } przypadki[] = {
        // Accepting duplicates: the first occurrence.
        {TDuplicates::dupAccept, 3, true, 1},
        {TDuplicates::dupAccept, 7, true, 4},
        {TDuplicates::dupAccept, 1, true, 0},
        // Otherwise the search stops at the first equal middle element.
        {TDuplicates::dupIgnore, 3, true, 2},
        {TDuplicates::dupError, 3, true, 2},
        // Not found: where the value would be inserted.
        {TDuplicates::dupAccept, 0, false, 0},
        {TDuplicates::dupAccept, 4, false, 4},
        {TDuplicates::dupAccept, 8, false, 5},
        {TDuplicates::dupIgnore, 2, false, 1},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(p.polityka) << " " << p.wartosc);
        TIntegerList lista;
        // The list is filled before the policy is set; under dupIgnore the repeated 3s would be
        // dropped, and under dupError the second one would raise an error. The values are already
        // in order, which bisection needs, since sorted mode is off.
        Wypelnij(lista, {1, 3, 3, 3, 7});
        lista.SetDuplicates(p.polityka);
        int indeks = -99;
        EXPECT_EQ(lista.Find(p.wartosc, indeks), p.znaleziono);
        EXPECT_EQ(indeks, p.indeks);
    }
    TIntegerList pusta;
    // The odd start value proves that Find writes the index even when the list is empty.
    int indeks = -99;
    EXPECT_FALSE(pusta.Find(5, indeks));
    EXPECT_EQ(indeks, 0);
}

// An empty list gives -1, but otherwise the running maximum starts at 0, so -4 and -7 give 0. A
// result of 0 therefore does not prove that the list contains 0.
TEST(TIntegerListTest, GetMaxValueStartsFromZero) {
    const struct {
        std::vector<int32_t> elementy;
        int32_t oczekiwana;
    } przypadki[] = {
        {{}, -1},
        {{-4, -7}, 0},
        {{0}, 0},
        {{3, 9, 2}, 9},
        {{std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()},
         std::numeric_limits<int32_t>::max()},
    };
    for (const auto& p : przypadki) {
        TIntegerList lista;
        for (const int32_t w : p.elementy)
            lista.Add(w);
        EXPECT_EQ(lista.GetMaxValue(), p.oczekiwana);
    }
}

// ---- Sorting ------------------------------------------------------------------

TEST(TIntegerListTest, SortMatchesStdSortOnAwkwardInputs) {
    // The fixed seed makes the random lists the same on every run, so a failure can be repeated.
    std::mt19937 los(31337);
    std::vector<std::vector<int32_t>> wejscia = {
        {},
        {1},
        {2, 1},
        {1, 1, 1, 1},
        {5, 4, 3, 2, 1},
        {1, 2, 3, 4, 5},
        {3, 1, 3, 1, 3, 1},
        {std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::min(), 0},
    };
    // Rising then falling, and falling: hard cases for a middle pivot.
    const int n = 2000;
    std::vector<int32_t> organy(n), malejace(n);
    for (int i = 0; i < n; ++i) {
        // With n at 2000 the values climb from 0 to 999, reach 1000 in the middle and fall back to
        // 1.
        organy[static_cast<size_t>(i)] = i < n / 2 ? i : n - i;
        malejace[static_cast<size_t>(i)] = n - i;
    }
    wejscia.push_back(organy);
    wejscia.push_back(malejace);
    for (int i = 0; i < 200; ++i) {
        // Lengths run from 0 to 59 and values from -5 to 4, so any list longer than ten elements
        // must contain repeats.
        std::vector<int32_t> v(los() % 60);
        for (auto& x : v)
            x = static_cast<int32_t>(los() % 10) - 5; // many duplicates
        wejscia.push_back(v);
    }
    for (const auto& wejscie : wejscia) {
        TIntegerList lista;
        for (const int32_t w : wejscie)
            lista.Add(w);
        // Sorted mode is off, so Add has only appended and the ordering is entirely the work of
        // Sort.
        lista.Sort();
        std::vector<int32_t> oczekiwane = wejscie;
        std::sort(oczekiwane.begin(), oczekiwane.end());
        EXPECT_EQ(Elementy(lista), oczekiwane);
    }
}

TEST(TIntegerListTest, SortDoesNothingInSortedMode) {
    TIntegerList lista;
    lista.SetSorted(true);
    Wypelnij(lista, {1, 2, 3});
    lista.Put(0, 9);
    // Sort relies on the flag and does not look at the elements, so the 9 written by Put stays in
    // front. Switching sorted mode off and on again is what reorders such a list.
    lista.Sort();
    EXPECT_EQ(Elementy(lista), (std::vector<int32_t>{9, 2, 3}));
}

// ---- Index operations -----------------------------------------------------------

TEST(TIntegerListTest, IndexOutsideTheListRaisesListError) {
    TIntegerList lista;
    Wypelnij(lista, {10, 20, 30});
    // Insert accepts the index 3, one past the last element, so its upper error case starts at 4;
    // the other operations already refuse 3. Exchange and Move take two indexes, and the message
    // names the one that is out of bounds.
    const struct {
        const char* opis;
        std::function<void()> akcja;
        const char* komunikat;
    } przypadki[] = {
        {"Get -1", [&] { lista.Get(-1); }, "List index out of bounds (-1)"},
        {"Get Count", [&] { lista.Get(3); }, "List index out of bounds (3)"},
        {"Put", [&] { lista.Put(3, 1); }, "List index out of bounds (3)"},
        {"Insert past the end", [&] { lista.Insert(4, 1); }, "List index out of bounds (4)"},
        {"Insert -1", [&] { lista.Insert(-1, 1); }, "List index out of bounds (-1)"},
        {"Delete", [&] { lista.Delete(5); }, "List index out of bounds (5)"},
        {"Exchange", [&] { lista.Exchange(0, 3); }, "List index out of bounds (3)"},
        {"Move from", [&] { lista.Move(-2, 0); }, "List index out of bounds (-2)"},
        {"Move to", [&] { lista.Move(0, 3); }, "List index out of bounds (3)"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        EXPECT_EQ(Komunikat<EListError>(p.akcja), p.komunikat);
        // One list serves all the cases, so each failed call must leave it untouched for the next.
        EXPECT_EQ(Elementy(lista), (std::vector<int32_t>{10, 20, 30}));
    }
}

TEST(TIntegerListTest, IndexOperationsRearrangeElements) {
    // The target of Move is the position in the finished list. Move(0, 2) takes 1 out of 1, 2, 3,
    // 4, leaving 2, 3, 4, and puts it back at index 2, which gives 2, 3, 1, 4.
    const struct {
        const char* opis;
        std::function<void(TIntegerList&)> akcja;
        std::vector<int32_t> oczekiwane;
    } przypadki[] = {
        {"Insert at the end", [](TIntegerList& l) { l.Insert(4, 5); }, {1, 2, 3, 4, 5}},
        {"Insert at the start", [](TIntegerList& l) { l.Insert(0, 0); }, {0, 1, 2, 3, 4}},
        {"Delete", [](TIntegerList& l) { l.Delete(1); }, {1, 3, 4}},
        {"Exchange", [](TIntegerList& l) { l.Exchange(0, 3); }, {4, 2, 3, 1}},
        {"Move forward", [](TIntegerList& l) { l.Move(0, 2); }, {2, 3, 1, 4}},
        {"Move back", [](TIntegerList& l) { l.Move(3, 1); }, {1, 4, 2, 3}},
        {"Move in place", [](TIntegerList& l) { l.Move(2, 2); }, {1, 2, 3, 4}},
        {"Clear", [](TIntegerList& l) { l.Clear(); }, {}},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        TIntegerList lista;
        Wypelnij(lista, {1, 2, 3, 4});
        p.akcja(lista);
        EXPECT_EQ(Elementy(lista), p.oczekiwane);
    }
}

// ---- Copying --------------------------------------------------------------------

TEST(TIntegerListTest, AssignCopiesThroughAddUnderTheTargetsRules) {
    TIntegerList zrodlo;
    Wypelnij(zrodlo, {7, 3, 7, 1});

    TIntegerList cel;
    Wypelnij(cel, {100});
    // The old element 100 has to disappear, as Assign replaces the contents instead of adding to
    // them.
    cel.Assign(zrodlo);
    EXPECT_TRUE(cel.Equals(zrodlo));

    TIntegerList posortowany;
    posortowany.SetSorted(true);
    posortowany.SetDuplicates(TDuplicates::dupIgnore);
    // The target keeps its own sorted mode and policy, so 7, 3, 7, 1 arrives as 1, 3, 7.
    posortowany.Assign(zrodlo);
    EXPECT_EQ(Elementy(posortowany), (std::vector<int32_t>{1, 3, 7}));
}

TEST(TIntegerListTest, AssignFromItselfKeepsTheElements) {
    TIntegerList lista;
    Wypelnij(lista, {4, 5});
    // Clearing the target before reading the source would lose everything here, because both are
    // the same list.
    lista.Assign(lista);
    EXPECT_EQ(Elementy(lista), (std::vector<int32_t>{4, 5}));
    // The list grows while it is its own source; a loop that read Count afresh on each pass would
    // never end.
    lista.AddIntegers(lista);
    EXPECT_EQ(Elementy(lista), (std::vector<int32_t>{4, 5, 4, 5}));
}

TEST(TIntegerListTest, EqualsComparesCountAndOrder) {
    TIntegerList a, b, c, d;
    Wypelnij(a, {1, 2, 3});
    Wypelnij(b, {1, 2, 3});
    Wypelnij(c, {3, 2, 1});
    Wypelnij(d, {1, 2});
    EXPECT_TRUE(a.Equals(b));
    EXPECT_FALSE(a.Equals(c));
    // The shorter list is a prefix of the longer one, so comparing elements alone is not enough;
    // the check runs in both directions.
    EXPECT_FALSE(a.Equals(d));
    EXPECT_FALSE(d.Equals(a));
}

TEST(TIntegerListTest, AssignToReplacesTextsWithDecimals) {
    TIntegerList lista;
    Wypelnij(lista, {-4, 0, 17});
    QStringList teksty = {QStringLiteral("stary")};
    // The text already in the target must be gone afterwards, not kept in front of the numbers.
    lista.AssignTo(teksty);
    EXPECT_EQ(teksty, (QStringList{QStringLiteral("-4"), QStringLiteral("0"), QStringLiteral("17")}));
}

// ---- Component stream ------------------------------------------------------------

void CzytajWlasciwosci(TIntegerList& lista, const QByteArray& bajty) {
    // Each pass reads a name and lets the list consume its value. If a name is refused the helper
    // stops, since the unread value would otherwise be taken for the next name. The assertion
    // leaves only this helper, not the calling test.
    TReader reader(bajty);
    while (!reader.AtEnd()) {
        const QString nazwa = reader.ReadPropName();
        ASSERT_TRUE(lista.ReadProperty(nazwa, reader)) << nazwa.toStdString();
    }
}

TEST(TIntegerListStreamTest, DefaultListWritesNothing) {
    TIntegerList lista;
    QByteArray bajty;
    TWriter writer(bajty);
    lista.DefineProperties(writer);
    EXPECT_TRUE(bajty.isEmpty());
}

TEST(TIntegerListStreamTest, WritesNameValuePairsAndReadsThemBack) {
    TIntegerList lista;
    lista.SetMin(-2);
    lista.SetMax(300);
    Wypelnij(lista, {5, -2, 300});

    QByteArray bajty;
    TWriter writer(bajty);
    lista.DefineProperties(writer);
    // A name is preceded by its length. The value -2 fits one byte after 02, while 300 needs two
    // after 03, low byte first: 2c 01. In Integers, 01 opens the list and 00 closes it.
    EXPECT_EQ(bajty.toHex(' ').toStdString(),
              "03 4d 69 6e 02 fe "                                      // Min -2
              "03 4d 61 78 03 2c 01 "                                   // Max 300
              "08 49 6e 74 65 67 65 72 73 01 02 05 02 fe 03 2c 01 00"); // Integers

    TIntegerList odczytana;
    // The 42 must be replaced by the stored elements, or the comparison at the end fails.
    Wypelnij(odczytana, {42});
    CzytajWlasciwosci(odczytana, bajty);
    EXPECT_EQ(odczytana.Min(), -2);
    EXPECT_EQ(odczytana.Max(), 300);
    EXPECT_TRUE(odczytana.Equals(lista));
}

TEST(TIntegerListStreamTest, WritesOnlyWhatIsNotZeroOrEmpty) {
    TIntegerList lista;
    lista.SetMax(7);
    QByteArray bajty;
    TWriter writer(bajty);
    lista.DefineProperties(writer);
    // The minimum is still 0, so its name is left out altogether, and so is the empty element
    // list.
    EXPECT_EQ(bajty.toHex(' ').toStdString(), "03 4d 61 78 02 07");
}

TEST(TIntegerListStreamTest, ReadingBoundsSkipsTheSetterChecks) {
    TIntegerList lista;
    Wypelnij(lista, {1, 99});
    QByteArray bajty;
    TWriter writer(bajty);
    writer.WritePropName(QStringLiteral("Min"));
    // SetMin(50) would be refused because of the element 1, and SetMax(10) would pull the minimum
    // down. Reading stores both numbers as they are, even with the minimum above the maximum.
    writer.WriteInteger(50);
    writer.WritePropName(QStringLiteral("Max"));
    writer.WriteInteger(10);
    CzytajWlasciwosci(lista, bajty);
    EXPECT_EQ(lista.Min(), 50);
    EXPECT_EQ(lista.Max(), 10);
    EXPECT_EQ(Elementy(lista), (std::vector<int32_t>{1, 99}));
}

TEST(TIntegerListStreamTest, ReadingIntegersAddsUnderTheListsRules) {
    QByteArray bajty;
    TWriter writer(bajty);
    writer.WritePropName(QStringLiteral("Integers"));
    writer.WriteListBegin();
    for (const int w : {9, 4, 9})
        writer.WriteInteger(w);
    writer.WriteListEnd();

    TIntegerList posortowana;
    posortowana.SetSorted(true);
    posortowana.SetDuplicates(TDuplicates::dupIgnore);
    Wypelnij(posortowana, {1000});
    // Reading replaces the old 1000 and then adds 9, 4, 9 under the list's own rules, which leaves
    // 4, 9.
    CzytajWlasciwosci(posortowana, bajty);
    EXPECT_EQ(Elementy(posortowana), (std::vector<int32_t>{4, 9}));

    TIntegerList bezDuplikatow;
    bezDuplikatow.SetDuplicates(TDuplicates::dupError);
    TReader reader(bajty);
    // The name has to be read first, because ReadProperty expects the reader to stand at the
    // value. The second 9 then breaks the dupError policy.
    reader.ReadPropName();
    EXPECT_THROW(bezDuplikatow.ReadProperty(QStringLiteral("Integers"), reader), EListError);
}

TEST(TIntegerListStreamTest, UnknownNameReadsNothingAndDamagedValueRaisesReadError) {
    TIntegerList lista;
    TReader reader(QByteArray::fromHex("02 05"));
    EXPECT_FALSE(lista.ReadProperty(QStringLiteral("Tag"), reader));
    // An unknown name must not move the reader, so the caller can still deal with the value
    // itself.
    EXPECT_EQ(reader.Position(), 0);

    // The cases are a list without its end mark, an integer cut off after its type byte, a value
    // that does not open a list, and no bytes at all.
    for (const char* hex : {"01 02 05", "01 02", "06 01 41", ""}) {
        SCOPED_TRACE(hex);
        TReader uszkodzony(QByteArray::fromHex(hex));
        EXPECT_THROW(lista.ReadProperty(QStringLiteral("Integers"), uszkodzony), EReadError);
    }
}

} // namespace
