#pragma once

#include "TTabele.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

// Where the project's data file lies and what each ledger table is called:
// its name in the SQLite file and its caption for the user. Immutable once
// made; the project database owns it.
class TPlikiDB {
public:
    // Stores the path and fills the names; touches no file.
    explicit TPlikiDB(const QString& fileDBPath);

    // The path given to the constructor, unchanged. In a development run under
    // a debugger it is the file DataFile.dat in the folder Data next to the
    // executable instead, so that debugging never touches a user's ledger,
    // unless the user named the file (UstawPlikWskazany).
    QString DataFile() const;

    // Tells every ledger of this process whether the user named its file.
    // A file the user names is the file opened, debugger or tracer attached
    // or not; only the default location gives way to the development file.
    static void UstawPlikWskazany(bool wskazany);

    // Empty for Pusta and PrzychodyIRozchody, which have no table.
    QString PobierzNazweTabeli(TTabele tabela) const;
    QString PobierzCaptionTabeli(TTabele tabela) const;
    // 'Wydatki_2013-05-07_14-30-05.csv' for the current local time; the
    // extension comes without its dot. Empty for Pusta.
    QString WygenerujNazwePlikuDoExportu(TTabele wyswietlanaTabela, const QString& rozszerzenie) const;
    QString WygenerujNazwePlikuDoExportu(TTabele wyswietlanaTabela, const QString& rozszerzenie,
                                         const QDateTime& czas) const;
    // The captions of the 17 tables a user can pick, in the order lists show them.
    QStringList NazwyUzywanychTabel() const;

    const QString& TabNameWydatki() const noexcept { return fTabNameWydatki; }
    const QString& TabNamePrzychody() const noexcept { return fTabNamePrzychody; }
    const QString& TabNameOszczednosci() const noexcept { return fTabNameOszczednosci; }
    const QString& TabNameKategorieWydatkow() const noexcept { return fTabNameKategorieWydatkow; }
    const QString& TabNameKategoriePrzychodow() const noexcept { return fTabNameKategoriePrzychodow; }
    const QString& TabNameKategorieOszczednosci() const noexcept { return fTabNameKategorieOszczednosci; }
    const QString& TabNameOsoby() const noexcept { return fTabNameOsoby; }
    const QString& TabNameHistoriaPrzelewowOszczednosci() const noexcept {
        return fTabNameHistoriaPrzelewowOszczednosci;
    }
    const QString& TabNameZleceniaStale() const noexcept { return fTabNameZleceniaStale; }
    const QString& TabNameHistoriaZlecenStalych() const noexcept { return fTabNameHistoriaZlecenStalych; }
    const QString& TabNameStanOszczednosci() const noexcept { return fTabNameStanOszczednosci; }
    const QString& TabNamePlany() const noexcept { return fTabNamePlany; }
    const QString& TabNameOgraniczenia() const noexcept { return fTabNameOgraniczenia; }
    const QString& TabNameLokaty() const noexcept { return fTabNameLokaty; }
    const QString& TabNameHarmonogramyLokat() const noexcept { return fTabNameHarmonogramyLokat; }

    const QString& TabCaptionWydatki() const noexcept { return fTabCaptionWydatki; }
    const QString& TabCaptionPrzychody() const noexcept { return fTabCaptionPrzychody; }
    const QString& TabCaptionOszczednosci() const noexcept { return fTabCaptionOszczednosci; }
    const QString& TabCaptionKategorieWydatkow() const noexcept { return fTabCaptionKategorieWydatkow; }
    const QString& TabCaptionKategoriePrzychodow() const noexcept { return fTabCaptionKategoriePrzychodow; }
    const QString& TabCaptionKategorieOszczednosci() const noexcept {
        return fTabCaptionKategorieOszczednosci;
    }
    const QString& TabCaptionOsoby() const noexcept { return fTabCaptionOsoby; }
    const QString& TabCaptionHistoriaPrzelewowOszczednosci() const noexcept {
        return fTabCaptionHistoriaPrzelewowOszczednosci;
    }
    const QString& TabCaptionZleceniaStaleWydatki() const noexcept { return fTabCaptionZleceniaStaleWydatki; }
    const QString& TabCaptionZleceniaStalePrzychody() const noexcept {
        return fTabCaptionZleceniaStalePrzychody;
    }
    const QString& TabCaptionHistoriaZleceniaStaleWydatki() const noexcept {
        return fTabCaptionHistoriaZleceniaStaleWydatki;
    }
    const QString& TabCaptionHistoriaZleceniaStalePrzychody() const noexcept {
        return fTabCaptionHistoriaZleceniaStalePrzychody;
    }
    const QString& TabCaptionStanOszczednosci() const noexcept { return fTabCaptionStanOszczednosci; }
    const QString& TabCaptionPlany() const noexcept { return fTabCaptionPlany; }
    const QString& TabCaptionOgraniczenia() const noexcept { return fTabCaptionOgraniczenia; }
    const QString& TabCaptionLokaty() const noexcept { return fTabCaptionLokaty; }
    const QString& TabCaptionHarmonogramyLokat() const noexcept { return fTabCaptionHarmonogramyLokat; }

    // Whether a debugger is attached to this process right now.
    static bool ProcesPodDebuggerem();
    // Reads the TracerPid line of a /proc/<pid>/status text: true when it
    // names a tracer.
    static bool StatusWskazujeDebugger(const QByteArray& status);
    // The data file of development runs: <executable folder>/Data/DataFile.dat.
    static QString PlikDanychPodDebuggerem();

private:
    QString fDataFile;

    QString fTabNameWydatki;
    QString fTabNamePrzychody;
    QString fTabNameOszczednosci;
    QString fTabNameKategorieWydatkow;
    QString fTabNameKategoriePrzychodow;
    QString fTabNameKategorieOszczednosci;
    QString fTabNameOsoby;
    QString fTabNameHistoriaPrzelewowOszczednosci;
    QString fTabNameZleceniaStale;
    QString fTabNameHistoriaZlecenStalych;
    QString fTabNameStanOszczednosci;
    QString fTabNamePlany;
    QString fTabNameOgraniczenia;
    QString fTabNameLokaty;
    QString fTabNameHarmonogramyLokat;

    QString fTabCaptionWydatki;
    QString fTabCaptionPrzychody;
    QString fTabCaptionOszczednosci;
    QString fTabCaptionKategorieWydatkow;
    QString fTabCaptionKategoriePrzychodow;
    QString fTabCaptionKategorieOszczednosci;
    QString fTabCaptionOsoby;
    QString fTabCaptionHistoriaPrzelewowOszczednosci;
    QString fTabCaptionZleceniaStaleWydatki;
    QString fTabCaptionZleceniaStalePrzychody;
    QString fTabCaptionHistoriaZleceniaStaleWydatki;
    QString fTabCaptionHistoriaZleceniaStalePrzychody;
    QString fTabCaptionStanOszczednosci;
    QString fTabCaptionPlany;
    QString fTabCaptionOgraniczenia;
    QString fTabCaptionLokaty;
    QString fTabCaptionHarmonogramyLokat;
};
