#include "TModulOgraniczen.h"

#include "TProjektDB.h"

#include <QCoreApplication>
#include <QDir>

QString TModulOgraniczen::Sciezka() {
#if defined(_WIN32)
    const QString nazwa = QStringLiteral("QZ.Ograniczenia.dll");
#else
    const QString nazwa = QStringLiteral("QZ.Ograniczenia.so");
#endif
    return QDir(QCoreApplication::applicationDirPath()).filePath(nazwa);
}

bool TModulOgraniczen::Zaladuj(QString& blad) {
    if (fUstaw && fPokaz)
        return true;
    fBiblioteka.setFileName(Sciezka());
    fUstaw = reinterpret_cast<TSetApplicationVariables>(fBiblioteka.resolve("SetApplicationVariables"));
    fPokaz = reinterpret_cast<TShowFormQZ>(fBiblioteka.resolve("ShowFormQZ"));
    if (fUstaw && fPokaz)
        return true;
    blad = QStringLiteral("Nie udało się załadować modułu %1 !!!\r%2").arg(fBiblioteka.fileName(),
                                                                           fBiblioteka.errorString());
    fUstaw = nullptr;
    fPokaz = nullptr;
    return false;
}

void TModulOgraniczen::Pokaz(QWidget* okno, TProjektDB& projekt) {
    fUstaw(okno, &projekt);
    fPokaz();
    projekt.WczytajDaneZTabeliDoKolekcji(TTabele::Ograniczenia);
}
