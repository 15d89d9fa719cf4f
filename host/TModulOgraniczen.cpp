#include "TModulOgraniczen.h"

#include "TProjektDB.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QString TModulOgraniczen::Sciezka() {
#if defined(_WIN32)
    const QString nazwa = QStringLiteral("QZ.Ograniczenia.dll");
#else
    const QString nazwa = QStringLiteral("QZ.Ograniczenia.so");
#endif
    // The launcher's own folder first (the build tree keeps everything in
    // bin/), then the module folder of an installation, relative to the
    // launcher so that any prefix works. When neither holds the module, the
    // installed place is the one named in the error.
    const QDir folder(QCoreApplication::applicationDirPath());
    QStringList miejsca{folder.filePath(nazwa)};
#ifdef PENNARO_FOLDER_MODULU
    miejsca << QDir::cleanPath(folder.filePath(QStringLiteral(PENNARO_FOLDER_MODULU "/") + nazwa));
#endif
    for (const QString& miejsce : miejsca)
        if (QFileInfo(miejsce).isFile())
            return miejsce;
    return miejsca.back();
}

bool TModulOgraniczen::Zaladuj(QString& blad) {
    if (fUstaw && fPokaz)
        return true;
    fBiblioteka.setFileName(Sciezka());
    fUstaw = reinterpret_cast<TSetApplicationVariables>(fBiblioteka.resolve("SetApplicationVariables"));
    fPokaz = reinterpret_cast<TShowFormQZ>(fBiblioteka.resolve("ShowFormQZ"));
    if (fUstaw && fPokaz)
        return true;
    blad = QStringLiteral("Nie udało się załadować modułu %1 !!!\r%2")
               .arg(fBiblioteka.fileName(), fBiblioteka.errorString());
    fUstaw = nullptr;
    fPokaz = nullptr;
    return false;
}

void TModulOgraniczen::Pokaz(QWidget* okno, TProjektDB& projekt) {
    fUstaw(okno, &projekt);
    fPokaz();
    projekt.WczytajDaneZTabeliDoKolekcji(TTabele::Ograniczenia);
}
