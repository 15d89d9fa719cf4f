#include "TSchematBazy.h"

#include "TCzestotliwosc.h"

// The statement texts are literals rather than generated: SQLite keeps them in
// the file, and files made by earlier versions hold exactly these.

namespace {

// The first double-quoted word of a CREATE statement: the name it creates.
QString NazwaObiektu(const QString& polecenie) {
    const qsizetype poczatek = polecenie.indexOf(QLatin1Char('"')) + 1;
    return polecenie.mid(poczatek, polecenie.indexOf(QLatin1Char('"'), poczatek) - poczatek);
}

QStringList NazwyObiektow(const QStringList& polecenia, QStringView poczatek) {
    QStringList nazwy;
    for (const QString& polecenie : polecenia)
        if (polecenie.startsWith(poczatek))
            nazwy.append(NazwaObiektu(polecenie));
    return nazwy;
}

QStringList PoleceniaTworzenia() {
    QStringList polecenia;
    for (const TSchematBazy::TKrokTworzenia& krok : TSchematBazy::KrokiTworzeniaTabel())
        polecenia.append(krok.Polecenie);
    return polecenia;
}

} // namespace

QList<TSchematBazy::TKrokTworzenia> TSchematBazy::KrokiTworzeniaTabel() {
    QList<TKrokTworzenia> kroki;
    kroki.append(
        {QStringLiteral(
             R"SQL(CREATE TABLE IF NOT EXISTS "KategorieWydatkow" ("Id" INTEGER  PRIMARY KEY  AUTOINCREMENT  )SQL"
             R"SQL(NOT NULL  UNIQUE , "Opis" VARCHAR NOT NULL , "Usuniety" BOOL NOT NULL , "Waga" INTEGER NOT )SQL"
             R"SQL(NULL , CONSTRAINT "u_KW" UNIQUE ("Id" ASC) );)SQL"),
         {TTabele::Kategorie_Wydatki}});
    kroki.append(
        {QStringLiteral(
             R"SQL(CREATE UNIQUE INDEX IF NOT EXISTS "index_KategorieWydatkow" ON "KategorieWydatkow"("Id");)SQL"),
         {}});
    kroki.append(
        {QStringLiteral(
             R"SQL(CREATE TABLE IF NOT EXISTS "KategoriePrzychodow" ("Id" INTEGER  PRIMARY KEY  AUTOINCREMENT )SQL"
             R"SQL( NOT NULL  UNIQUE , "Opis" VARCHAR NOT NULL , "Usuniety" BOOL NOT NULL , "Waga" INTEGER NOT )SQL"
             R"SQL(NULL);)SQL"),
         {TTabele::Kategorie_Przychody}});
    kroki.append(
        {QStringLiteral(
             R"SQL(CREATE UNIQUE INDEX IF NOT EXISTS "index_KategoriePrzychodow" ON "KategoriePrzychodow"("Id");)SQL"),
         {}});
    kroki.append(
        {QStringLiteral(
             R"SQL(CREATE TABLE IF NOT EXISTS "KategorieOszczednosci" ("Id" INTEGER  PRIMARY KEY  AUTOINCREMENT )SQL"
             R"SQL( NOT NULL  UNIQUE , "Opis" VARCHAR NOT NULL , "Usuniety" BOOL NOT NULL , "MoznaZaplacic" BOOL )SQL"
             R"SQL(NOT NULL , "Dlug" BOOL NOT NULL , "Waga" INTEGER NOT NULL);)SQL"),
         {TTabele::Kategorie_Oszczednosci}});
    kroki.append(
        {QStringLiteral(
             R"SQL(CREATE UNIQUE INDEX IF NOT EXISTS "index_KategorieOszczednosci" ON "KategorieOszczednosci"("Id");)SQL"),
         {}});
    kroki.append(
        {QStringLiteral(
             R"SQL(CREATE TABLE IF NOT EXISTS "Osoby" ("Id" INTEGER  PRIMARY KEY  AUTOINCREMENT  NOT NULL  UNIQUE )SQL"
             R"SQL(, "Imie" VARCHAR NOT NULL, "Nazwisko" VARCHAR NOT NULL, "Pseudonim" VARCHAR, "Adres" VARCHAR, )SQL"
             R"SQL("Telefon" VARCHAR, "Usuniety" BOOL NOT NULL DEFAULT 0, "Waga" INTEGER NOT NULL);)SQL"),
         {TTabele::Osoby}});
    kroki.append(
        {QStringLiteral(R"SQL(CREATE UNIQUE INDEX IF NOT EXISTS "index_Osoby" ON "Osoby"("Id");)SQL"), {}});
    kroki.append(
        {QStringLiteral(
             R"SQL(CREATE TABLE IF NOT EXISTS "Wydatki" ("Id" INTEGER  PRIMARY KEY  AUTOINCREMENT  NOT NULL  )SQL"
             R"SQL(UNIQUE , "IdKategoriaWydatki" INTEGER NOT NULL , "Ile" REAL NOT NULL , "IdKategoriaOszczednosci" )SQL"
             R"SQL(INTEGER NOT NULL , "Data" DATETIME NOT NULL , "IdOsoba" INTEGER NOT NULL , "Komentarz" TEXT )SQL"
             R"SQL(, "ZlecenieStale" BOOL NOT NULL DEFAULT 0 , "Zalacznik" TEXT DEFAULT NULL , CONSTRAINT "Id_KW" )SQL"
             R"SQL(FOREIGN KEY("IdKategoriaWydatki") REFERENCES "KategorieWydatkow"("Id"), CONSTRAINT "Id_KO" )SQL"
             R"SQL(FOREIGN KEY("IdKategoriaOszczednosci") REFERENCES "KategorieOszczednosci"("Id"), CONSTRAINT )SQL"
             R"SQL("Id_O" FOREIGN KEY("IdOsoba") REFERENCES "Osoby"("Id") );)SQL"),
         {TTabele::Wydatki}});
    kroki.append(
        {QStringLiteral(
             R"SQL(CREATE TABLE IF NOT EXISTS "Przychody" ("Id" INTEGER  PRIMARY KEY  AUTOINCREMENT  NOT NULL )SQL"
             R"SQL( UNIQUE , "IdKategoriaPrzychody" INTEGER NOT NULL , "Ile" REAL NOT NULL , "IdKategoriaOszczednosci" )SQL"
             R"SQL(INTEGER NOT NULL , "Data" DATETIME NOT NULL , "IdOsoba" INTEGER NOT NULL , "Komentarz" TEXT )SQL"
             R"SQL(, "ZlecenieStale" BOOL NOT NULL DEFAULT 0 , CONSTRAINT "Id_KP" FOREIGN KEY("IdKategoriaPrzychody") )SQL"
             R"SQL(REFERENCES "KategoriePrzychodow"("Id"), CONSTRAINT "Id_KO" FOREIGN KEY("IdKategoriaOszczednosci") )SQL"
             R"SQL(REFERENCES "KategorieOszczednosci"("Id"), CONSTRAINT "Id_O" FOREIGN KEY("IdOsoba") REFERENCES )SQL"
             R"SQL("Osoby"("Id") );)SQL"),
         {TTabele::Przychody}});
    kroki.append(
        {QStringLiteral(
             R"SQL(CREATE TABLE IF NOT EXISTS "Oszczednosci" ("Id" INTEGER  PRIMARY KEY  AUTOINCREMENT  NOT NULL )SQL"
             R"SQL( UNIQUE , "IdKategoriaOszczednosci" INTEGER NOT NULL , "Ile" REAL NOT NULL , "Data" DATETIME )SQL"
             R"SQL(NOT NULL , "Komentarz" TEXT , "TypOszczednosci" INTEGER NOT NULL DEFAULT 1, CONSTRAINT "Id_KO" )SQL"
             R"SQL(FOREIGN KEY("IdKategoriaOszczednosci") REFERENCES "KategorieOszczednosci"("Id") );)SQL"),
         {TTabele::Oszczednosci}});
    kroki.append(
        {QStringLiteral(
             R"SQL(CREATE TABLE IF NOT EXISTS "HistoriaPrzelewow" ("Id" INTEGER  PRIMARY KEY  AUTOINCREMENT  )SQL"
             R"SQL(NOT NULL  UNIQUE , "Ile" REAL NOT NULL , "IdKategoriaOszczednosciFrom" INTEGER NOT NULL , )SQL"
             R"SQL("IdKategoriaOszczednosciTo" INTEGER NOT NULL , "Data" DATETIME NOT NULL , "Komentarz" TEXT )SQL"
             R"SQL(, CONSTRAINT "u_HP" UNIQUE ("Id" ASC), CONSTRAINT "Id_KWF" FOREIGN KEY("IdKategoriaOszczednosciFrom") )SQL"
             R"SQL(REFERENCES "KategorieOszczednosci"("Id"), CONSTRAINT "Id_KWT" FOREIGN KEY("IdKategoriaOszczednosciTo") )SQL"
             R"SQL(REFERENCES "KategorieOszczednosci"("Id") );)SQL"),
         {TTabele::HistoriaPrzelewow}});
    kroki.append(
        {QStringLiteral(
             R"SQL(CREATE TABLE IF NOT EXISTS "ZleceniaStale" ("Id" INTEGER  PRIMARY KEY  AUTOINCREMENT  NOT )SQL"
             R"SQL(NULL  UNIQUE , "IdKategorii" INTEGER NOT NULL , "IdOszczednosci" INTEGER NOT NULL , "Nazwa" )SQL"
             R"SQL(TEXT NOT NULL , "Kwota" REAL NOT NULL , "Czestotliwosc" INTEGER NOT NULL , "TypZleceniaStalego" )SQL"
             R"SQL(INTEGER NOT NULL , "Data" DATETIME NOT NULL , "Aktywne" BOOL NOT NULL , CONSTRAINT "u_ZS" )SQL"
             R"SQL(UNIQUE ("Id" ASC), CONSTRAINT "Id_KOZS" FOREIGN KEY("IdOszczednosci") REFERENCES "Oszczednosci"("Id"), )SQL"
             R"SQL(CONSTRAINT "Id_CZS" FOREIGN KEY("Czestotliwosc") REFERENCES "Czestotliwosci"("Id"));)SQL"),
         {TTabele::ZleceniaStaleWydatki, TTabele::ZleceniaStalePrzychody}});
    kroki.append(
        {QStringLiteral(
             R"SQL(CREATE TABLE IF NOT EXISTS "HistoriaZlecenStalych" ("Id" INTEGER  PRIMARY KEY  AUTOINCREMENT )SQL"
             R"SQL( NOT NULL  UNIQUE , "IdKategorii" INTEGER NOT NULL , "IdZleceniaStalego" INTEGER NOT NULL )SQL"
             R"SQL(, "IdOszczednosci" INTEGER NOT NULL , "Kwota" REAL NOT NULL , "Czestotliwosc" INTEGER NOT )SQL"
             R"SQL(NULL , "TypZleceniaStalego" INTEGER NOT NULL , "Data" DATETIME NOT NULL , "Komentarz" TEXT )SQL"
             R"SQL(, "IdOsoba" INTEGER NOT NULL , CONSTRAINT "u_HZS" UNIQUE ("Id" ASC) CONSTRAINT "Id_HZS" FOREIGN )SQL"
             R"SQL(KEY("IdZleceniaStalego") REFERENCES "ZleceniaStale"("Id"), CONSTRAINT "Id_HZSU" FOREIGN KEY("IdOsoba") )SQL"
             R"SQL(REFERENCES "Osoby"("Id"), CONSTRAINT "Id_HZSKO" FOREIGN KEY("IdOszczednosci") REFERENCES "Oszczednosci"("Id"), )SQL"
             R"SQL(CONSTRAINT "Id_CZS" FOREIGN KEY("Czestotliwosc") REFERENCES "Czestotliwosci"("Id"));)SQL"),
         {TTabele::HistoriaZlecenStalychWydatki, TTabele::HistoriaZlecenStalychPrzychody}});
    kroki.append(
        {QStringLiteral(
             R"SQL(CREATE TABLE IF NOT EXISTS "Czestotliwosci" ("Id" INTEGER  PRIMARY KEY  NOT NULL  UNIQUE , )SQL"
             R"SQL("Opis" TEXT);)SQL"),
         {}});
    for (const QString& polecenie : PoleceniaCzestotliwosci())
        kroki.append({polecenie, {}});
    kroki.append(
        {QStringLiteral(
             R"SQL(CREATE TABLE IF NOT EXISTS "StanOszczednosci" ("Id" INTEGER  PRIMARY KEY  AUTOINCREMENT  NOT )SQL"
             R"SQL(NULL  UNIQUE , "Stan" REAL NOT NULL DEFAULT 0, "Data" DATETIME NOT NULL DEFAULT (datetime('now','localtime')));)SQL"),
         {TTabele::StanyOszczednosci}});
    kroki.append(
        {QStringLiteral(
             R"SQL(CREATE TABLE IF NOT EXISTS "Plany" ("Id" INTEGER  PRIMARY KEY  AUTOINCREMENT  NOT NULL  UNIQUE )SQL"
             R"SQL(, "Nazwa" TEXT NOT NULL , "Kwota" REAL NOT NULL DEFAULT 0, "IdKategorii" INTEGER NOT NULL )SQL"
             R"SQL(, "Wykonany" BOOL NOT NULL DEFAULT 0, "DodanyDoKolekcji" BOOL NOT NULL DEFAULT 0, "TypPlanu" )SQL"
             R"SQL(INTEGER NOT NULL , "Data" DATETIME NOT NULL DEFAULT (datetime('now','localtime')) ,"Komentarz" )SQL"
             R"SQL(TEXT);)SQL"),
         {TTabele::Plany}});
    kroki.append(
        {QStringLiteral(
             R"SQL(CREATE TABLE IF NOT EXISTS "Ograniczenia" ("Id" INTEGER  PRIMARY KEY  AUTOINCREMENT  NOT NULL )SQL"
             R"SQL( UNIQUE , "IdKategoriiWydatku" INTEGER NOT NULL , "MaxMiesiac" REAL NOT NULL DEFAULT 0, "MaxRok" )SQL"
             R"SQL(REAL NOT NULL DEFAULT 0, "RokOgraniczenia" INTEGER NOT NULL , "Data" DATETIME NOT NULL , CONSTRAINT )SQL"
             R"SQL("u_OGR" UNIQUE ("Id" ASC), CONSTRAINT "Id_KWOGR" FOREIGN KEY("IdKategoriiWydatku") REFERENCES )SQL"
             R"SQL("KategorieWydatkow"("Id"));)SQL"),
         {TTabele::Ograniczenia}});
    kroki.append(
        {QStringLiteral(
             R"SQL(CREATE TABLE IF NOT EXISTS "Lokaty" ("Id" INTEGER  PRIMARY KEY  AUTOINCREMENT  NOT NULL  UNIQUE )SQL"
             R"SQL(, "Nazwa" TEXT NOT NULL , "Kwota" REAL NOT NULL DEFAULT 0 , "DataRozpoczecia" DATETIME NOT )SQL"
             R"SQL(NULL , "OkresLokaty" INTEGER NOT NULL DEFAULT 0 , "JednostkaLokaty" INTEGER NOT NULL DEFAULT )SQL"
             R"SQL(-1 , "IdHarmonogramLokaty" INTEGER NOT NULL DEFAULT -1 , "Aktywna" INTEGER NOT NULL DEFAULT )SQL"
             R"SQL(0 , CONSTRAINT "Id_LOK" FOREIGN KEY("IdHarmonogramLokaty") REFERENCES "HarmonogramyLokat"("Id"));)SQL"),
         {TTabele::Lokaty}});
    kroki.append(
        {QStringLiteral(
             R"SQL(CREATE TABLE IF NOT EXISTS "HarmonogramyLokat" ("Id" INTEGER  PRIMARY KEY  AUTOINCREMENT  )SQL"
             R"SQL(NOT NULL  UNIQUE , "Bank" TEXT NOT NULL , "Nazwa" TEXT NOT NULL , "OkresDepozytu" INTEGER )SQL"
             R"SQL(NOT NULL , "JednostkaDepozytu" INTEGER NOT NULL , "OprocentowanieStaleWCalymOkresieLokaty" )SQL"
             R"SQL(BOOL NOT NULL , "OprocentowanieWSkaliRoku" REAL NOT NULL , "Kapitalizacja" INTEGER NOT NULL )SQL"
             R"SQL(, "KwotaMinimalna" REAL NOT NULL DEFAULT 0 , "KwotaMaksymalna" REAL NOT NULL DEFAULT 0 , "WymaganeKontoOsobisteWTymBanku" )SQL"
             R"SQL(BOOL NOT NULL , "MozliwoscWczesniejszegoZerwaniaLokaty" BOOL NOT NULL , "WarunkiWczesniejszegoZerwaniaLokaty" )SQL"
             R"SQL(TEXT , "PozostaleInformacje" TEXT , "HarmonogramDodanyPrzezUzytkownika" BOOL NOT NULL , "DataDodania" )SQL"
             R"SQL(DATETIME NOT NULL DEFAULT (datetime('now','localtime')));)SQL"),
         {TTabele::HarmonogramyLokatBankowych}});
    return kroki;
}

QStringList TSchematBazy::PoleceniaCzestotliwosci() {
    QStringList polecenia{QStringLiteral(R"SQL(DELETE FROM "Czestotliwosci";)SQL")};
    const TSlownikCzestotliwosci slownik = UtworzSlownikCzestotliwosci();
    for (auto it = slownik.cbegin(); it != slownik.cend(); ++it) {
        QString opis = it.value();
        opis.replace(QLatin1Char('\''), QStringLiteral("''"));
        polecenia.append(QStringLiteral(R"SQL(INSERT INTO "Czestotliwosci" ("Id", "Opis") VALUES()SQL") +
                         QString::number(static_cast<int>(it.key())) + QStringLiteral(", '") + opis +
                         QStringLiteral("');"));
    }
    return polecenia;
}

QMap<int, QString> TSchematBazy::WierszeCzestotliwosci() {
    QMap<int, QString> wiersze;
    const TSlownikCzestotliwosci slownik = UtworzSlownikCzestotliwosci();
    for (auto it = slownik.cbegin(); it != slownik.cend(); ++it)
        wiersze.insert(static_cast<int>(it.key()), it.value());
    return wiersze;
}

QList<TSchematBazy::TKrokAktualizacji> TSchematBazy::KrokiAktualizacji() {
    constexpr auto Dodaj = TRodzajAktualizacji::DodajKolumne;
    constexpr auto Odtworz = TRodzajAktualizacji::OdtworzTabele;
    return {
        {Dodaj, QStringLiteral(R"SQL(SELECT Waga FROM KategorieWydatkow)SQL"),
         QStringLiteral(R"SQL(ALTER TABLE KategorieWydatkow ADD Waga INTEGER NOT NULL DEFAULT 10)SQL")},
        {Dodaj, QStringLiteral(R"SQL(SELECT Waga FROM KategoriePrzychodow)SQL"),
         QStringLiteral(R"SQL(ALTER TABLE KategoriePrzychodow ADD Waga INTEGER NOT NULL DEFAULT 10)SQL")},
        {Dodaj, QStringLiteral(R"SQL(SELECT Waga FROM KategorieOszczednosci)SQL"),
         QStringLiteral(R"SQL(ALTER TABLE KategorieOszczednosci ADD Waga INTEGER NOT NULL DEFAULT 10)SQL")},
        {Dodaj, QStringLiteral(R"SQL(SELECT Waga FROM Osoby)SQL"),
         QStringLiteral(R"SQL(ALTER TABLE Osoby ADD Waga INTEGER NOT NULL DEFAULT 10)SQL")},
        {Dodaj, QStringLiteral(R"SQL(SELECT Dlug FROM KategorieOszczednosci)SQL"),
         QStringLiteral(R"SQL(ALTER TABLE KategorieOszczednosci ADD Dlug NOT NULL DEFAULT 0)SQL")},
        {Dodaj, QStringLiteral(R"SQL(SELECT ZlecenieStale FROM Wydatki)SQL"),
         QStringLiteral(R"SQL(ALTER TABLE Wydatki ADD ZlecenieStale BOOL NOT NULL DEFAULT 0)SQL")},
        {Dodaj, QStringLiteral(R"SQL(SELECT ZlecenieStale FROM Przychody)SQL"),
         QStringLiteral(R"SQL(ALTER TABLE Przychody ADD ZlecenieStale BOOL NOT NULL DEFAULT 0)SQL")},
        {Dodaj, QStringLiteral(R"SQL(SELECT Usuniety FROM Osoby)SQL"),
         QStringLiteral(R"SQL(ALTER TABLE Osoby ADD Usuniety BOOL NOT NULL DEFAULT 0)SQL")},
        {Odtworz, QStringLiteral(R"SQL(SELECT IdKategoriiOszczednosci FROM ZleceniaStale)SQL"),
         QStringLiteral(R"SQL(DROP TABLE "ZleceniaStale";)SQL")},
        {Odtworz, QStringLiteral(R"SQL(SELECT IdKategoriiOszczednosci FROM HistoriaZlecenStalych)SQL"),
         QStringLiteral(R"SQL(DROP TABLE "HistoriaZlecenStalych";)SQL")},
        {Dodaj, QStringLiteral(R"SQL(SELECT Komentarz FROM HistoriaPrzelewow)SQL"),
         QStringLiteral(R"SQL(ALTER TABLE "HistoriaPrzelewow" ADD Komentarz TEXT;)SQL")},
        {Odtworz, QStringLiteral(R"SQL(SELECT IloscMiesiecy FROM Lokaty)SQL"),
         QStringLiteral(R"SQL(DROP TABLE "Lokaty";)SQL")},
        {Dodaj, QStringLiteral(R"SQL(SELECT Aktywna FROM Lokaty)SQL"),
         QStringLiteral(R"SQL(ALTER TABLE Lokaty ADD Aktywna BOOL NOT NULL DEFAULT 0)SQL")},
        {Dodaj, QStringLiteral(R"SQL(SELECT Zalacznik FROM Wydatki)SQL"),
         QStringLiteral(R"SQL(ALTER TABLE Wydatki ADD Zalacznik TEXT DEFAULT NULL)SQL")},
        {Dodaj, QStringLiteral(R"SQL(SELECT DodanyDoKolekcji FROM Plany)SQL"),
         QStringLiteral(R"SQL(ALTER TABLE Plany ADD DodanyDoKolekcji BOOL NOT NULL DEFAULT 0)SQL")},
        {Dodaj, QStringLiteral(R"SQL(SELECT TypOszczednosci FROM Oszczednosci)SQL"),
         QStringLiteral(R"SQL(ALTER TABLE Oszczednosci ADD TypOszczednosci INTEGER NOT NULL DEFAULT 1)SQL")},
    };
}

QStringList TSchematBazy::PoleceniaWidokow() {
    return {
        QStringLiteral(
            R"SQL(CREATE VIEW IF NOT EXISTS "vWydatki" AS SELECT Wydatki.Id, Wydatki.Ile AS "Kwota", KategorieWydatkow.Opis )SQL"
            R"SQL(AS "Na co", KategorieOszczednosci.Opis AS "Czym zapłacono", Wydatki.Data AS "Kiedy", Osoby.Imie )SQL"
            R"SQL(|| " " || Osoby.Nazwisko AS "Kto", Wydatki.Komentarz, Wydatki.ZlecenieStale FROM "Wydatki" )SQL"
            R"SQL(INNER JOIN "KategorieWydatkow" ON Wydatki.IdKategoriaWydatki = KategorieWydatkow.Id INNER )SQL"
            R"SQL(JOIN "KategorieOszczednosci" ON Wydatki.IdKategoriaOszczednosci = KategorieOszczednosci.Id )SQL"
            R"SQL(INNER JOIN "Osoby" ON Wydatki.IdOsoba = Osoby.Id;)SQL"),
        QStringLiteral(
            R"SQL(CREATE VIEW IF NOT EXISTS "vPrzychody" AS SELECT Przychody.Id, Przychody.Ile AS Kwota, KategoriePrzychodow.Opis )SQL"
            R"SQL(AS "Tytuł przychodu", KategorieOszczednosci.Opis AS "Wpłacono na", Przychody.Data AS Kiedy, )SQL"
            R"SQL(Osoby.Imie || " " || Osoby.Nazwisko AS "Kto", Przychody.Komentarz, Przychody.ZlecenieStale )SQL"
            R"SQL(FROM "Przychody" INNER JOIN "KategoriePrzychodow" ON Przychody.IdKategoriaPrzychody = KategoriePrzychodow.Id )SQL"
            R"SQL(INNER JOIN "KategorieOszczednosci" ON Przychody.IdKategoriaOszczednosci = KategorieOszczednosci.Id )SQL"
            R"SQL(INNER JOIN "Osoby" ON Przychody.IdOsoba = Osoby.Id;)SQL"),
        QStringLiteral(
            R"SQL(CREATE VIEW IF NOT EXISTS "vOszczednosci" AS SELECT Oszczednosci.Id, KategorieOszczednosci.Opis )SQL"
            R"SQL(AS "Rodzaj", Oszczednosci.Ile AS "Kwota", Oszczednosci.Data AS "Stan na dzień", Oszczednosci.Komentarz )SQL"
            R"SQL(FROM "Oszczednosci" INNER JOIN "KategorieOszczednosci" ON Oszczednosci.IdKategoriaOszczednosci )SQL"
            R"SQL(= KategorieOszczednosci.Id;)SQL"),
        QStringLiteral(
            R"SQL(CREATE VIEW IF NOT EXISTS "vHistoriaPrzelewowOszczednosci" AS SELECT HistoriaPrzelewow.Id, )SQL"
            R"SQL(HistoriaPrzelewow.Ile AS "Kwota", KatOszczZ.Opis AS "Z", KatOszczNa.Opis AS "Na", HistoriaPrzelewow.Data )SQL"
            R"SQL(AS "Data przelewu" FROM "HistoriaPrzelewow" INNER JOIN "KategorieOszczednosci" AS KatOszczZ )SQL"
            R"SQL(ON HistoriaPrzelewow.IdKategoriaOszczednosciFrom = KatOszczZ.Id INNER JOIN "KategorieOszczednosci" )SQL"
            R"SQL(AS KatOszczNa ON HistoriaPrzelewow.IdKategoriaOszczednosciTo = KatOszczNa.Id;)SQL"),
        QStringLiteral(
            R"SQL(CREATE VIEW IF NOT EXISTS "vZleceniaStale" AS SELECT ZleceniaStale.Id, KategorieWydatkow.Opis )SQL"
            R"SQL(AS "Kategoria", KategorieOszczednosci.Opis AS "Oszczędność", ZleceniaStale.Nazwa AS "Nazwa", )SQL"
            R"SQL(ZleceniaStale.Kwota AS "Kwota", Czestotliwosci.Opis AS "Częstotliwość", CASE WHEN ZleceniaStale.TypZleceniaStalego )SQL"
            R"SQL(= 0 THEN "Wydatki" ELSE "Przychody" END AS "Typ zlecenia", ZleceniaStale.Data AS "Data dodania", )SQL"
            R"SQL(CASE WHEN ZleceniaStale.Aktywne = 0 THEN "NIE" ELSE "TAK" END AS "Aktywne" FROM ZleceniaStale )SQL"
            R"SQL(INNER JOIN KategorieWydatkow ON ZleceniaStale.IdKategorii = KategorieWydatkow.Id INNER JOIN )SQL"
            R"SQL(Oszczednosci ON ZleceniaStale.IdOszczednosci = Oszczednosci.Id INNER JOIN KategorieOszczednosci )SQL"
            R"SQL(ON Oszczednosci.IdKategoriaOszczednosci = KategorieOszczednosci.Id INNER JOIN Czestotliwosci )SQL"
            R"SQL(ON ZleceniaStale.Czestotliwosc = Czestotliwosci.Id WHERE TypZleceniaStalego = 0 UNION SELECT )SQL"
            R"SQL(ZleceniaStale.Id, KategoriePrzychodow.Opis AS "Kategoria", KategorieOszczednosci.Opis AS "Oszczędność", )SQL"
            R"SQL(ZleceniaStale.Nazwa AS "Nazwa", ZleceniaStale.Kwota AS "Kwota", Czestotliwosci.Opis AS "Częstotliwość", )SQL"
            R"SQL(CASE WHEN ZleceniaStale.TypZleceniaStalego = 0 THEN "Wydatki" ELSE "Przychody" END AS "Typ )SQL"
            R"SQL(zlecenia", ZleceniaStale.Data AS "Data dodania", CASE WHEN ZleceniaStale.Aktywne = 0 THEN )SQL"
            R"SQL("NIE" ELSE "TAK" END AS "Aktywne" FROM ZleceniaStale INNER JOIN KategoriePrzychodow ON ZleceniaStale.IdKategorii )SQL"
            R"SQL(= KategoriePrzychodow.Id INNER JOIN Oszczednosci ON ZleceniaStale.IdOszczednosci = Oszczednosci.Id )SQL"
            R"SQL(INNER JOIN KategorieOszczednosci ON Oszczednosci.IdKategoriaOszczednosci = KategorieOszczednosci.Id )SQL"
            R"SQL(INNER JOIN Czestotliwosci ON ZleceniaStale.Czestotliwosc = Czestotliwosci.Id WHERE TypZleceniaStalego )SQL"
            R"SQL(= 1;)SQL"),
        QStringLiteral(
            R"SQL(CREATE VIEW IF NOT EXISTS "vHistoriaZlecenStalych" AS SELECT HistoriaZlecenStalych.Id, KategorieWydatkow.Opis )SQL"
            R"SQL(AS "Kategoria", ZleceniaStale.Nazwa as "Zlecenie stałe", KategorieOszczednosci.Opis AS "Oszczędność", )SQL"
            R"SQL(HistoriaZlecenStalych.Kwota, Czestotliwosci.Opis AS "Częstotliwość", CASE WHEN HistoriaZlecenStalych.TypZleceniaStalego )SQL"
            R"SQL(= 0 THEN "Wydatki" ELSE "Przychody" END AS "Typ zlecenia", HistoriaZlecenStalych.Data, HistoriaZlecenStalych.Komentarz, )SQL"
            R"SQL(Osoby.Imie || " " || Osoby.Nazwisko AS Kto FROM HistoriaZlecenStalych INNER JOIN KategorieWydatkow )SQL"
            R"SQL(ON HistoriaZlecenStalych.IdKategorii = KategorieWydatkow.Id INNER JOIN Osoby ON HistoriaZlecenStalych.IdOsoba )SQL"
            R"SQL(= Osoby.Id INNER JOIN Czestotliwosci ON HistoriaZlecenStalych.Czestotliwosc = Czestotliwosci.Id )SQL"
            R"SQL(INNER JOIN KategorieOszczednosci ON Oszczednosci.IdKategoriaOszczednosci= KategorieOszczednosci.Id )SQL"
            R"SQL(INNER JOIN Oszczednosci ON HistoriaZlecenStalych.IdOszczednosci = Oszczednosci.Id INNER JOIN )SQL"
            R"SQL(ZleceniaStale ON HistoriaZlecenStalych.IdZleceniaStalego = ZleceniaStale.Id WHERE HistoriaZlecenStalych.TypZleceniaStalego )SQL"
            R"SQL(= 0 UNION SELECT HistoriaZlecenStalych.Id, KategoriePrzychodow.Opis AS "Kategoria", ZleceniaStale.Nazwa )SQL"
            R"SQL(as "Zlecenie stałe", KategorieOszczednosci.Opis AS "Oszczędność", HistoriaZlecenStalych.Kwota, )SQL"
            R"SQL(Czestotliwosci.Opis AS "Częstotliwość", CASE WHEN HistoriaZlecenStalych.TypZleceniaStalego )SQL"
            R"SQL(= 0 THEN "Wydatki" ELSE "Przychody" END AS "Typ zlecenia", HistoriaZlecenStalych.Data, HistoriaZlecenStalych.Komentarz, )SQL"
            R"SQL(Osoby.Imie || " " || Osoby.Nazwisko AS Kto FROM HistoriaZlecenStalych INNER JOIN KategoriePrzychodow )SQL"
            R"SQL(ON HistoriaZlecenStalych.IdKategorii = KategoriePrzychodow.Id INNER JOIN Osoby ON HistoriaZlecenStalych.IdOsoba )SQL"
            R"SQL(= Osoby.Id INNER JOIN Czestotliwosci ON HistoriaZlecenStalych.Czestotliwosc = Czestotliwosci.Id )SQL"
            R"SQL(INNER JOIN KategorieOszczednosci ON Oszczednosci.IdKategoriaOszczednosci= KategorieOszczednosci.Id )SQL"
            R"SQL(INNER JOIN Oszczednosci ON HistoriaZlecenStalych.IdOszczednosci = Oszczednosci.Id INNER JOIN )SQL"
            R"SQL(ZleceniaStale ON HistoriaZlecenStalych.IdZleceniaStalego = ZleceniaStale.Id WHERE HistoriaZlecenStalych.TypZleceniaStalego )SQL"
            R"SQL(= 1;)SQL"),
        QStringLiteral(
            R"SQL(CREATE VIEW IF NOT EXISTS "vHistoriaPrzychodowRozchodow" AS SELECT Wydatki.Id, KategorieWydatkow.Opis )SQL"
            R"SQL(as "Kategoria", abs(Wydatki.Ile) * -1 as "Kwota", KategorieOszczednosci.Opis as "Oszczędność", )SQL"
            R"SQL(Wydatki.Data as "Data", Osoby.Imie || " " || Osoby.Nazwisko AS "Kto", Wydatki.Komentarz, Wydatki.ZlecenieStale )SQL"
            R"SQL(FROM Wydatki INNER JOIN KategorieWydatkow ON Wydatki.IdKategoriaWydatki = KategorieWydatkow.Id )SQL"
            R"SQL(INNER JOIN "Osoby" ON Wydatki.IdOsoba = Osoby.Id INNER JOIN "KategorieOszczednosci" ON Wydatki.IdKategoriaOszczednosci )SQL"
            R"SQL(= KategorieOszczednosci.Id UNION SELECT Przychody.Id, KategoriePrzychodow.Opis as "Kategoria", )SQL"
            R"SQL(abs(Przychody.Ile) as "Kwota", KategorieOszczednosci.Opis as "Oszczędność", Przychody.Data )SQL"
            R"SQL(as "Data", Osoby.Imie || " " || Osoby.Nazwisko AS "Kto", Przychody.Komentarz, Przychody.ZlecenieStale )SQL"
            R"SQL(FROM Przychody INNER JOIN KategoriePrzychodow ON Przychody.IdKategoriaPrzychody = KategoriePrzychodow.Id )SQL"
            R"SQL(INNER JOIN "Osoby" ON Przychody.IdOsoba = Osoby.Id INNER JOIN "KategorieOszczednosci" ON Przychody.IdKategoriaOszczednosci )SQL"
            R"SQL(= KategorieOszczednosci.Id ORDER BY "Data";)SQL"),
    };
}

QStringList TSchematBazy::PoleceniaProbyZapisu() {
    return {
        QStringLiteral(R"SQL(DROP TABLE IF EXISTS "Pennaro_test";)SQL"),
        QStringLiteral(R"SQL(CREATE TABLE IF NOT EXISTS "Pennaro_test" ("n" INTEGER);)SQL"),
        QStringLiteral(R"SQL(DROP TABLE IF EXISTS "Pennaro_test";)SQL"),
    };
}

QStringList TSchematBazy::TytulyKolumn(TTabele tabela) {
    using namespace Qt::StringLiterals;
    switch (tabela) {
    case TTabele::Kategorie_Wydatki:
    case TTabele::Kategorie_Przychody:
        return {u"ID"_s, u"Opis"_s, u"Widoczność"_s, u"Waga"_s};
    case TTabele::Kategorie_Oszczednosci:
        return {u"ID"_s, u"Opis"_s, u"Widoczność"_s, u"Możliwość zapłaty"_s, u"Charakter długu"_s, u"Waga"_s};
    case TTabele::Osoby:
        return {u"ID"_s,    u"Imię"_s,    u"Nazwisko"_s, u"Pseudonim"_s,
                u"Adres"_s, u"Telefon"_s, u"Waga"_s,     u"Widoczność"_s};
    case TTabele::Wydatki:
        return {u"ID"_s, u"Kwota"_s, u"Na co"_s, u"Czym zapłacono"_s, u"Kiedy"_s, u"Kto"_s, u"Komentarz"_s};
    case TTabele::Przychody:
        return {u"ID"_s,    u"Kwota"_s, u"Tytuł przychodu"_s, u"Wpłacono na"_s,
                u"Kiedy"_s, u"Kto"_s,   u"Komentarz"_s};
    case TTabele::Oszczednosci:
        return {u"ID"_s, u"Rodzaj"_s, u"Kwota"_s, u"Stan na dzień"_s, u"Komentarz"_s};
    case TTabele::HistoriaPrzelewow:
        return {u"ID"_s, u"Ile"_s, u"Z"_s, u"Na"_s, u"Data przelewu"_s, u"Komentarz"_s};
    case TTabele::ZleceniaStaleWydatki:
        return {u"ID"_s,    u"Nazwa"_s,         u"Na co"_s,        u"Czym zapłacono"_s,
                u"Kwota"_s, u"Częstotliwość"_s, u"Data dodania"_s, u"Aktywne"_s};
    case TTabele::ZleceniaStalePrzychody:
        return {u"ID"_s,    u"Nazwa"_s,         u"Tytuł przychodu"_s, u"Wpłacono na"_s,
                u"Kwota"_s, u"Częstotliwość"_s, u"Data dodania"_s,    u"Aktywne"_s};
    case TTabele::HistoriaZlecenStalychWydatki:
        return {u"ID"_s,       u"Nazwa zlecenia"_s, u"Na co"_s, u"Czym zapłacono"_s,
                u"Kwota"_s,    u"Częstotliwość"_s,  u"Data"_s,  u"Kto"_s,
                u"Komentarz"_s};
    case TTabele::HistoriaZlecenStalychPrzychody:
        return {u"ID"_s,
                u"Nazwa zlecenia"_s,
                u"Tytuł przychodu"_s,
                u"Wpłacono na"_s,
                u"Kwota"_s,
                u"Częstotliwość"_s,
                u"Data"_s,
                u"Kto"_s,
                u"Komentarz"_s};
    case TTabele::StanyOszczednosci:
        return {u"ID"_s, u"Stan"_s, u"Stan na dzień"_s};
    case TTabele::Plany:
        return {u"ID"_s,   u"Wykonany"_s,  u"Nazwa"_s,    u"Kategoria"_s,       u"Kwota"_s,
                u"Data"_s, u"Komentarz"_s, u"TypPlanu"_s, u"DodanyDoKolekcji"_s};
    case TTabele::Ograniczenia:
        return {u"ID"_s,         u"IdKategoriiWydatku"_s, u"Max na miesiąc"_s,
                u"Max na rok"_s, u"Rok ograniczenia"_s,   u"Data modyfikacji"_s};
    case TTabele::Lokaty:
        return {u"ID"_s,
                u"Nazwa"_s,
                u"Kwota"_s,
                u"Data rozpoczęcia"_s,
                u"Czas trwania"_s,
                u"Lokata bankowa"_s,
                u"Szacowana data zakończenia"_s,
                u"Szacowany zysk"_s,
                u"Ilość dni do zakończenia"_s};
    case TTabele::HarmonogramyLokatBankowych:
        return {u"ID"_s,
                u"Bank"_s,
                u"Nazwa"_s,
                u"Okres lokaty"_s,
                u"% w skali roku"_s,
                u"Kapitalizacja"_s,
                u"Kwota minimalna"_s,
                u"Kwota maksymalna"_s,
                u"Oprocentowanie"_s,
                u"Posiadanie konta osobistego"_s,
                u"Warunki wcześniejszego zerwania umowy"_s,
                u"Pozostałe informacje"_s};
    case TTabele::Pusta:
    case TTabele::PrzychodyIRozchody:
        break;
    }
    return {};
}

QStringList TSchematBazy::NazwyTabel() {
    return NazwyObiektow(PoleceniaTworzenia(), u"CREATE TABLE ");
}

QStringList TSchematBazy::NazwyIndeksow() {
    return NazwyObiektow(PoleceniaTworzenia(), u"CREATE UNIQUE INDEX ");
}

QStringList TSchematBazy::NazwyWidokow() {
    return NazwyObiektow(PoleceniaWidokow(), u"CREATE VIEW ");
}
