#include "TStronaPomocy.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

#if defined(_WIN32)
#include <string>
#include <windows.h>
#else
#include <dlfcn.h>
#endif

namespace {

// Any object of this library: the system maps its address to the file the
// library was loaded from.
const char ZnacznikBiblioteki = 0;

QString SciezkaBiblioteki() {
#if defined(_WIN32)
    HMODULE modul = nullptr;
    if (!GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS |
                                GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                            reinterpret_cast<LPCWSTR>(&ZnacznikBiblioteki), &modul))
        return {};
    // Long paths: the limit of the extended path syntax.
    std::wstring sciezka(32768, L'\0');
    const DWORD dlugosc = GetModuleFileNameW(modul, sciezka.data(), static_cast<DWORD>(sciezka.size()));
    return QString::fromWCharArray(sciezka.data(), static_cast<int>(dlugosc));
#else
    Dl_info informacja{};
    if (dladdr(&ZnacznikBiblioteki, &informacja) == 0 || !informacja.dli_fname)
        return {};
    return QString::fromLocal8Bit(informacja.dli_fname);
#endif
}

} // namespace

QString TStronaPomocy::NazwaPliku() {
    return QStringLiteral("pennaro-ograniczenia.html");
}

QString TStronaPomocy::FolderBiblioteki() {
    const QString sciezka = SciezkaBiblioteki();
    if (sciezka.isEmpty())
        return {};
    return QFileInfo(sciezka).absolutePath();
}

QString TStronaPomocy::Adres(const QString& folder, const QString& adresWSieci) {
    return Adres(folder, NazwaPliku(), adresWSieci);
}

QString TStronaPomocy::Adres(const QString& folder, const QString& nazwaPliku, const QString& adresWSieci) {
    if (folder.isEmpty())
        return adresWSieci;
    const QFileInfo strona(QDir(folder).filePath(nazwaPliku));
    if (!strona.isFile() || !strona.isReadable())
        return adresWSieci;
    // Fully encoded, so that a folder name with '#', '?' or '%' reads back as
    // the same path rather than as a fragment or a query.
    return QUrl::fromLocalFile(strona.absoluteFilePath()).toString(QUrl::FullyEncoded);
}
