#pragma once

#include "TDateTime.h"
#include "TFormatSettings.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

class TIntegerList;

// A two-dimensional dynamic array of texts: rows of cells.
using TTabDwuwymiarowa = QList<QStringList>;

// ---- Formatting conventions -------------------------------------------------

// Fills UstawieniaFormatowania from the default locale, applies the module's
// overrides and makes the overridden fields the process-wide defaults.
void UstawFormatowanie();

// ---- Month keys -------------------------------------------------------------

// 'marzec 2013': the long month name, a blank, the four-digit year; empty when
// the date cannot be formatted.
QString PobierzNazweMiesiaca(TDateTime data);
// 0..11 for a key whose first word is a Polish month name (any case), else -1.
int PobierzNumerMiesiaca(const QString& tekst);
// Midnight of the first day of the key's month; throws EConvertError.
TDateTime KonwertujNazweMiesiacaNaDate(const QString& tekst);

// ---- Amounts and numbers ----------------------------------------------------

// Lenient: currency symbols, blanks and letters are ignored, "." and "," are
// both decimal marks; whatever does not convert gives 0. Never throws.
double KonwertujTekstNaKwote(const QString& tekst);
double PoliczSumeListy(const QList<double>* lista);
double PoliczSumeListy(const QList<double>& lista);
// Rounds to a multiple of 10^digit, ties to even.
double Zaokraglij(double wartosc, int cyfra);
// An amount in whole grosze, as Zaokraglij(wartosc, -2) rounds it: for
// comparing amounts, which in binary are rarely what they say (12 × 50,05 is
// not 600,60).
int64_t WGroszach(double wartosc);
bool JestLiczbaCalkowita(const QString& tekst);
bool JestPustyTekst(const QString& tekst);
QString KonwertujBoolNaTekst(bool wartosc);

// Money as '1 234,50 zł' (currency format, thousands separator and symbol of
// the settings); decimals < 0 means the settings' CurrencyDecimals.
QString FormatujKwote(double kwota, int miejscaPoPrzecinku = -1);
QString FormatujKwote(double kwota, int miejscaPoPrzecinku, const TFormatSettings& ustawienia);
// Fixed notation with the decimal separator of the defaults, no grouping.
QString FormatujLiczbe(double wartosc, int miejscaPoPrzecinku);
QString FormatujLiczbe(double wartosc, int miejscaPoPrzecinku, const TFormatSettings& ustawienia);
// Grouped fixed notation ('1 234,50').
QString FormatujLiczbeZSeparatorami(double wartosc, int miejscaPoPrzecinku);
// General format: up to 15 significant digits, scientific for very large or
// very small values ('1234,5', '1E20', '1E-6').
QString FormatujLiczbeOgolnie(double wartosc);
// A count with its noun in the Polish form it takes: "1 wydatek",
// "3 wydatki", "12 wydatków" (the forms for 1, for 2–4 and for the rest;
// 12–14 take the last).
QString Liczebnik(qsizetype liczba, const char* jeden, const char* kilka, const char* wiele);
// Strict text-to-number conversion with the defaults' decimal separator:
// optional blanks, sign, digits, one separator, optional exponent.
bool SprobujKonwertowacTekstNaLiczbe(const QString& tekst, double& wynik);
double KonwertujTekstNaLiczbe(const QString& tekst); // throws EConvertError
// Amount for SQL: rounded to hundredths with ties to even, "." as the mark.
QString KwotaDoSQL(double kwota);

// ---- Dates ------------------------------------------------------------------

TDateTime DodajDni(uint16_t ilosc, TDateTime data);
TDateTime DodajTygodnie(uint16_t ilosc, TDateTime data);
TDateTime DodajMiesiace(uint16_t ilosc, TDateTime data);
TDateTime DodajLata(uint16_t ilosc, TDateTime data);
// Any signed number of months, same day clamped to the month's end.
TDateTime IncMonth(TDateTime data, int miesiace);
// Whole days between two date-times, truncated towards zero.
int64_t DaysBetween(TDateTime a, TDateTime b);
// Date patterns of the settings: "yyyy", "MM", "MMMM", "dd", "d", "hh", "mm", "ss".
QString FormatujDate(const QString& wzorzec, TDateTime data, const TFormatSettings& ustawienia);
QString FormatujDate(const QString& wzorzec, TDateTime data);

// ---- Texts, paths and lists -------------------------------------------------

QString UsunUkosnikZKonca(const QString& sciezka);
QString DodajUkosnikNaKoncu(const QString& sciezka);
QString UsunNiedozwoloneZnaki(const QString& tekst);
void DodajUnikalnyTekstDoListy(const QString& tekst, QStringList* lista);
QStringList PobierzKolumneTablicy(const TTabDwuwymiarowa& tablica, int kolumna);
int PobierzLosowyElement(const TIntegerList& lista);

// Equality ignoring case, folding Polish letters ('ŁÓDŹ' equals 'łódź').
bool TekstyRowneBezWielkosciLiter(const QString& a, const QString& b);
// Locale-aware order of texts, with and without case (negative, 0, positive).
int PorownajTekstyBezWielkosciLiter(const QString& a, const QString& b);
int PorownajTeksty(const QString& a, const QString& b);

// ---- Registry -----------------------------------------------------------------

enum class TKluczGlownyRejestru { BiezacyUzytkownik, Komputer };

inline const QString KluczRejestruPennaro = QStringLiteral("Software\\Kelvarno\\Pennaro");

bool OdczytajBoolZRejestru(TKluczGlownyRejestru kluczGlowny, const QString& sciezkaKlucza,
                           const QString& nazwaWartosci, bool domyslna);
void ZapiszBoolWRejestrze(TKluczGlownyRejestru kluczGlowny, const QString& sciezkaKlucza,
                          const QString& nazwaWartosci, bool wartosc);
