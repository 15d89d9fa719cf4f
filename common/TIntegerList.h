#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

class TWriter;
class TReader;

enum class TDuplicates : uint8_t { dupIgnore = 0, dupAccept = 1, dupError = 2 };

// A list of signed 32-bit integers with an optional allowed range, an optional
// sorted mode and a duplicates policy. The range applies only while Min and
// Max differ. Index and duplicate violations raise EListError, range
// violations EOutOfRange; a rejected change leaves the list as it was.
class TIntegerList {
public:
    TIntegerList() = default;
    virtual ~TIntegerList();
    TIntegerList(const TIntegerList&) = delete;
    TIntegerList& operator=(const TIntegerList&) = delete;

    TDuplicates Duplicates() const { return fDuplicates; }
    void SetDuplicates(TDuplicates wartosc) { fDuplicates = wartosc; }
    int Count() const { return static_cast<int>(FList.size()); }
    int32_t Min() const { return FMin; }
    int32_t Max() const { return FMax; }
    void SetMin(int32_t wartosc);
    void SetMax(int32_t wartosc);
    bool Sorted() const { return FSorted; }
    void SetSorted(bool wartosc);

    int32_t Get(int indeks) const;
    int32_t operator[](int indeks) const { return Get(indeks); }

    // Clear, then Add of every element of the source.
    virtual void Assign(const TIntegerList& zrodlo);
    // Replaces the texts with the elements in decimal, in order.
    virtual void AssignTo(QStringList& cel) const;
    // Bisection over the whole list; meaningful in sorted mode. The index is
    // the value's first position, or where it would be inserted.
    virtual bool Find(int32_t wartosc, int& indeks) const;
    virtual void Put(int indeks, int32_t wartosc);
    virtual void Sort();
    virtual int Add(int32_t wartosc);
    virtual void AddIntegers(const TIntegerList& lista);
    virtual void Clear();
    virtual void Delete(int indeks);
    virtual void Exchange(int indeks1, int indeks2);
    // Sorted mode: Find's index when found; otherwise the last equal element.
    virtual int IndexOf(int32_t wartosc) const;
    // -1 for an empty list, else the largest element but not below 0.
    virtual int32_t GetMaxValue() const;
    virtual void Insert(int indeks, int32_t wartosc);
    virtual void Move(int biezacyIndeks, int nowyIndeks);
    bool Equals(const TIntegerList& lista) const;

    // Writes the component-stream properties "Min" and "Max" (when not 0) and
    // "Integers" (when not empty) as name and value pairs.
    void DefineProperties(TWriter& writer) const;
    // Reads the value of one property whose name was just read (names match
    // ignoring case); false, reading nothing, for a name not of this class.
    bool ReadProperty(const QString& nazwa, TReader& reader);

private:
    void CheckRange(int32_t wartosc) const;
    void CheckIndex(int indeks) const;
    void QuickSort(int lewy, int prawy);

    std::vector<int32_t> FList;
    TDuplicates fDuplicates = TDuplicates::dupAccept;
    int32_t FMin = 0;
    int32_t FMax = 0;
    bool FSorted = false;
};
