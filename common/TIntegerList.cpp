/*
 * Keeps a list of 32-bit integers with optional limits, sorting and a rule for duplicates, and
 * stores it as named properties. Add is where the rules meet: it looks for a duplicate, has Insert
 * check the range, and restores the order if the list is sorted. Assign, AddIntegers and
 * ReadProperty fill the list through Add, so the target's own rules apply to what comes in. While
 * FSorted is set, IndexOf relies on the binary search in Find, which needs FList in ascending
 * order.
 */
#include "TIntegerList.h"

#include "EBlad.h"
#include "TReader.h"
#include "TWriter.h"

#include <algorithm>
#include <utility>

TIntegerList::~TIntegerList() = default;

void TIntegerList::CheckRange(int32_t wartosc) const {
    // Equal limits mean no limits at all, so any value passes while FMin and FMax are the same.
    if (FMin != FMax && (wartosc < FMin || wartosc > FMax))
        throw EOutOfRange(QStringLiteral("Value must be within %1..%2").arg(FMin).arg(FMax));
}

void TIntegerList::CheckIndex(int indeks) const {
    if (indeks < 0 || indeks >= Count())
        throw EListError(QStringLiteral("List index out of bounds (%1)").arg(indeks));
}

// Refuses a minimum that a stored value already breaks, and pulls FMax up so that the limits never
// cross. From 0 and 0, SetMin(5) gives 5 and 5, which still checks nothing; SetMax(10) then makes
// the range 5..10.
void TIntegerList::SetMin(int32_t wartosc) {
    if (wartosc == FMin)
        return;
    if (std::any_of(FList.begin(), FList.end(), [wartosc](int32_t x) { return x < wartosc; })) {
        throw EOutOfRange(
            QStringLiteral("Unable to set new minimum value.\rList contains values below %1").arg(wartosc));
    }
    FMin = wartosc;
    if (FMax < FMin)
        FMax = FMin;
}

void TIntegerList::SetMax(int32_t wartosc) {
    if (wartosc == FMax)
        return;
    if (std::any_of(FList.begin(), FList.end(), [wartosc](int32_t x) { return x > wartosc; })) {
        throw EOutOfRange(
            QStringLiteral("Unable to set new maximum value.\rList contains values above %1").arg(wartosc));
    }
    FMax = wartosc;
    if (FMin > FMax)
        FMin = FMax;
}

void TIntegerList::SetSorted(bool wartosc) {
    if (wartosc == FSorted)
        return;
    // Has to run before the flag is set, because Sort does nothing on a list already marked as
    // sorted.
    if (wartosc)
        Sort();
    FSorted = wartosc;
}

int32_t TIntegerList::Get(int indeks) const {
    CheckIndex(indeks);
    return FList[static_cast<size_t>(indeks)];
}

void TIntegerList::Assign(const TIntegerList& zrodlo) {
    // Without this, Clear would empty the source before it is copied.
    if (&zrodlo == this)
        return;
    Clear();
    AddIntegers(zrodlo);
}

void TIntegerList::AssignTo(QStringList& cel) const {
    cel.clear();
    cel.reserve(Count());
    for (const int32_t wartosc : FList)
        cel.append(QString::number(wartosc));
}

// Binary search; the list must be in ascending order. On a miss, indeks is the place where the
// value would go: 5 in {2, 4, 4, 7} gives 3.
bool TIntegerList::Find(int32_t wartosc, int& indeks) const {
    bool wynik = false;
    int dolny = 0;
    int gorny = Count() - 1;
    while (dolny <= gorny) {
        const int srodek = dolny + (gorny - dolny) / 2;
        const int32_t element = FList[static_cast<size_t>(srodek)];
        if (element < wartosc) {
            dolny = srodek + 1;
        } else {
            gorny = srodek - 1;
            if (element == wartosc) {
                wynik = true;
                // Without duplicates the hit is final, and this ends the loop as gorny is already
                // below srodek. With dupAccept the search goes on to the left and ends at the
                // first equal element: 4 in {2, 4, 4, 7} gives 1.
                if (fDuplicates != TDuplicates::dupAccept)
                    dolny = srodek;
            }
        }
    }
    indeks = dolny;
    return wynik;
}

void TIntegerList::Put(int indeks, int32_t wartosc) {
    CheckIndex(indeks);
    CheckRange(wartosc);
    FList[static_cast<size_t>(indeks)] = wartosc;
}

void TIntegerList::Sort() {
    if (!FSorted && Count() > 1)
        QuickSort(0, Count() - 1);
}

// Hoare partitioning around the middle element. The smaller part recurses and
// the larger one loops, so the depth stays logarithmic on any input.
void TIntegerList::QuickSort(int lewy, int prawy) {
    while (lewy < prawy) {
        int i = lewy;
        int j = prawy;
        // A copy of the value, since the swaps may move the element itself.
        const int32_t os = FList[static_cast<size_t>(lewy + (prawy - lewy) / 2)];
        do {
            // The strict comparisons stop at elements equal to the pivot, which keeps both scans
            // inside the range.
            while (FList[static_cast<size_t>(i)] < os)
                ++i;
            while (FList[static_cast<size_t>(j)] > os)
                --j;
            if (i <= j) {
                std::swap(FList[static_cast<size_t>(i)], FList[static_cast<size_t>(j)]);
                ++i;
                --j;
            }
        } while (i <= j);
        // Here j is below i, and whatever lies between them equals the pivot, so the two outer
        // parts are all that is left to sort.
        if (j - lewy < prawy - i) {
            QuickSort(lewy, j);
            lewy = i;
        } else {
            QuickSort(i, prawy);
            prawy = j;
        }
    }
}

// Returns the position of the value, which in a sorted list need not be the end. With dupIgnore a
// repeated value changes nothing and gives the index of the existing one; a value out of range
// throws in Insert before the list changes.
int TIntegerList::Add(int32_t wartosc) {
    if (fDuplicates != TDuplicates::dupAccept) {
        const int indeks = IndexOf(wartosc);
        if (indeks >= 0) {
            if (fDuplicates == TDuplicates::dupIgnore)
                return indeks;
            throw EListError(
                QStringLiteral("Value %1 already exists in the no duplicates list").arg(wartosc));
        }
    }
    Insert(Count(), wartosc);
    if (FSorted) {
        // Switching the flag off and on forces a new sort: SetSorted(true) returns at once while
        // the flag is still set.
        SetSorted(false);
        SetSorted(true);
    }
    // In an unsorted list the search starts from the end and meets the new element first.
    return IndexOf(wartosc);
}

void TIntegerList::AddIntegers(const TIntegerList& lista) {
    // A copy, so that adding a list to itself adds each element once.
    const std::vector<int32_t> wartosci = lista.FList;
    // If Add throws, the values added before it stay in the list.
    for (const int32_t wartosc : wartosci)
        Add(wartosc);
}

void TIntegerList::Clear() {
    FList.clear();
}

void TIntegerList::Delete(int indeks) {
    CheckIndex(indeks);
    FList.erase(FList.begin() + indeks);
}

void TIntegerList::Exchange(int indeks1, int indeks2) {
    CheckIndex(indeks1);
    CheckIndex(indeks2);
    std::swap(FList[static_cast<size_t>(indeks1)], FList[static_cast<size_t>(indeks2)]);
}

// With repeated values the answer depends on the order: a sorted list accepting duplicates gives
// the first, an unsorted one the last.
int TIntegerList::IndexOf(int32_t wartosc) const {
    if (FSorted) {
        int indeks = -1;
        return Find(wartosc, indeks) ? indeks : -1;
    }
    for (int i = Count() - 1; i >= 0; --i) {
        if (FList[static_cast<size_t>(i)] == wartosc)
            return i;
    }
    return -1;
}

int32_t TIntegerList::GetMaxValue() const {
    if (FList.empty())
        return -1;
    int32_t wynik = 0;
    for (const int32_t wartosc : FList)
        wynik = std::max(wynik, wartosc);
    return wynik;
}

void TIntegerList::Insert(int indeks, int32_t wartosc) {
    // An index equal to Count is allowed and appends; Add relies on this.
    if (indeks < 0 || indeks > Count())
        throw EListError(QStringLiteral("List index out of bounds (%1)").arg(indeks));
    CheckRange(wartosc);
    FList.insert(FList.begin() + indeks, wartosc);
}

void TIntegerList::Move(int biezacyIndeks, int nowyIndeks) {
    if (biezacyIndeks == nowyIndeks)
        return;
    CheckIndex(biezacyIndeks);
    CheckIndex(nowyIndeks);
    const auto poczatek = FList.begin();
    // Rotating shifts the elements in between by one place. In {10, 20, 30, 40}, moving 0 to 2
    // gives {20, 30, 10, 40}, and moving 2 to 0 gives {30, 10, 20, 40}.
    if (biezacyIndeks < nowyIndeks)
        std::rotate(poczatek + biezacyIndeks, poczatek + biezacyIndeks + 1, poczatek + nowyIndeks + 1);
    else
        std::rotate(poczatek + nowyIndeks, poczatek + biezacyIndeks, poczatek + biezacyIndeks + 1);
}

// Compares the values and their order; limits, sorting and the duplicate rule play no part.
bool TIntegerList::Equals(const TIntegerList& lista) const {
    return FList == lista.FList;
}

// Zero limits and an empty list are left out. The limits come before the values because
// ReadProperty checks each value, through Add, against the limits read so far.
void TIntegerList::DefineProperties(TWriter& writer) const {
    if (FMin != 0) {
        writer.WritePropName(QStringLiteral("Min"));
        writer.WriteInteger(FMin);
    }
    if (FMax != 0) {
        writer.WritePropName(QStringLiteral("Max"));
        writer.WriteInteger(FMax);
    }
    if (!FList.empty()) {
        writer.WritePropName(QStringLiteral("Integers"));
        writer.WriteListBegin();
        for (const int32_t wartosc : FList)
            writer.WriteInteger(wartosc);
        writer.WriteListEnd();
    }
}

bool TIntegerList::ReadProperty(const QString& nazwa, TReader& reader) {
    if (nazwa.compare(QLatin1String("Min"), Qt::CaseInsensitive) == 0) {
        // Set directly, since SetMin could also change FMax, which is a property of its own in the
        // stream.
        FMin = reader.ReadInteger();
        return true;
    }
    if (nazwa.compare(QLatin1String("Max"), Qt::CaseInsensitive) == 0) {
        FMax = reader.ReadInteger();
        return true;
    }
    if (nazwa.compare(QLatin1String("Integers"), Qt::CaseInsensitive) == 0) {
        reader.ReadListBegin();
        Clear();
        while (!reader.EndOfList())
            Add(reader.ReadInteger());
        reader.ReadListEnd();
        return true;
    }
    // An unknown name leaves the reader where it was, so the caller can still deal with the value.
    return false;
}
