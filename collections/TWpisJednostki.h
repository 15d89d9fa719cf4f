#pragma once

#include "TTabele.h"
#include "TTypModyfikacji.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

// One record a unit of work has touched: what it was before the unit's first
// command reached it, so that a unit that fails to save can put memory back
// exactly, and what becomes of it once the unit is in the file.
class TWpisJednostki {
public:
    virtual ~TWpisJednostki() = default;
    TWpisJednostki(const TWpisJednostki&) = delete;
    TWpisJednostki& operator=(const TWpisJednostki&) = delete;

    TTabele Tabela() const { return fTabela; }
    // Whether the unit put the record into its list.
    virtual bool Nowy() const = 0;
    virtual TTypModyfikacji Zmiany() const = 0;
    virtual int32_t Id() const = 0;
    // The record's id from the row SQLite has just inserted for it.
    virtual void UstawId(int32_t id) = 0;
    // The record as it was before the unit; a record the unit added leaves
    // its list.
    virtual void Przywroc() = 0;
    // The unit is in the file: the record is as the file holds it, or, when
    // the file does not hold it (deleted, or new and never written), leaves
    // its list.
    virtual void Zatwierdz(bool wPliku) = 0;
    // The record itself, for the save to read its fields; the caller knows
    // the type from Tabela().
    virtual const void* Rekord() const = 0;
    virtual void* Rekord() = 0;

protected:
    explicit TWpisJednostki(TTabele tabela) : fTabela(tabela) {}

private:
    TTabele fTabela;
};

template <class T> class TWpisRekordu final : public TWpisJednostki {
public:
    using TLista = std::vector<std::unique_ptr<T>>;

    TWpisRekordu(TTabele tabela, TLista& lista, T& rekord, bool nowy)
        : TWpisJednostki(tabela), fLista(lista), fRekord(rekord) {
        if (!nowy)
            fPrzed.emplace(rekord);
    }

    bool Nowy() const override { return !fPrzed; }
    TTypModyfikacji Zmiany() const override { return fRekord.Zmiany(); }
    int32_t Id() const override { return fRekord.Id(); }
    void UstawId(int32_t id) override { fRekord.SetId(id); }
    void Przywroc() override {
        if (fPrzed)
            fRekord = *fPrzed;
        else
            WyjmijZListy();
    }
    void Zatwierdz(bool wPliku) override {
        if (wPliku)
            fRekord.SetZmiany(TTypModyfikacji::BezZmian);
        else
            WyjmijZListy();
    }
    const void* Rekord() const override { return &fRekord; }
    void* Rekord() override { return &fRekord; }

private:
    // Records are added at the end; look there first.
    void WyjmijZListy() {
        const auto it = std::find_if(fLista.rbegin(), fLista.rend(),
                                     [this](const std::unique_ptr<T>& r) { return r.get() == &fRekord; });
        if (it != fLista.rend())
            fLista.erase(std::next(it).base());
    }

    TLista& fLista;
    T& fRekord;
    std::optional<T> fPrzed;
};
