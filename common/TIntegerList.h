#pragma once

#include <QStringList>
#include <cstdint>
#include <vector>

class TWriter;
class TReader;

enum class TDuplicates : uint8_t { dupIgnore = 0, dupAccept = 1, dupError = 2 };

// A list of signed 32-bit integers with an optional allowed range, an optional
// sorted mode and a duplicates policy.
class TIntegerList {
public:
    TIntegerList();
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

    virtual void Assign(const TIntegerList& zrodlo);
    virtual void AssignTo(QStringList& cel) const;
    virtual bool Find(int32_t wartosc, int& indeks) const;
    virtual void Put(int indeks, int32_t wartosc);
    virtual void Sort();
    virtual int Add(int32_t wartosc);
    virtual void AddIntegers(const TIntegerList& lista);
    virtual void Clear();
    virtual void Delete(int indeks);
    virtual void Exchange(int indeks1, int indeks2);
    virtual int IndexOf(int32_t wartosc) const;
    virtual int32_t GetMaxValue() const;
    virtual void Insert(int indeks, int32_t wartosc);
    virtual void Move(int biezacyIndeks, int nowyIndeks);
    bool Equals(const TIntegerList& lista) const;

    // Component-stream properties "Min", "Max" and "Integers".
    void DefineProperties(TWriter& writer) const;
    // Reads one property by name; false when the name is not one of the three.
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
