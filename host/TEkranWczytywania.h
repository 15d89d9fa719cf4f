#pragma once

#include <QString>

#include <memory>

class QSplashScreen;

// While a large ledger loads (seconds at a million expenses) a small window
// names the file being read and the cursor waits, instead of a blank screen;
// both go when the object does. Small ledgers load too fast to show it.
class TEkranWczytywania {
public:
    explicit TEkranWczytywania(const QString& plik);
    ~TEkranWczytywania();
    TEkranWczytywania(const TEkranWczytywania&) = delete;
    TEkranWczytywania& operator=(const TEkranWczytywania&) = delete;

    // From this size on a ledger takes long enough to load to say so.
    static constexpr qint64 ProgRozmiaru = 16 * 1024 * 1024;

    bool Pokazany() const { return fEkran != nullptr; }

private:
    std::unique_ptr<QSplashScreen> fEkran;
};
