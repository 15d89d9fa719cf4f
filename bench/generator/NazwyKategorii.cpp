/*
 * Holds fixed Polish sample data for a generator: category names for expenses and incomes,
 * patterns for savings categories and persons, and expense comments. The two functions build and
 * return a fresh QStringList on each call, while the patterns are constant arrays with sizes fixed
 * here. Nothing is computed or shared between them, so an entry can be changed without touching
 * the rest. The strings hold Polish letters that QString reads from char literals as UTF-8, so the
 * source must stay in that encoding.
 */
#include "NazwyKategorii.h"

QStringList NazwyKategoriiWydatkow() {
    return {
        "Artykuły spożywcze", "Tankowanie", "Środki czystości", "Kosmetyki", "Leki", "Odzież", "Rozrywka",
        "Restauracje", "Kawiarnia", "Bilety komunikacji", "Opłaty za parkowanie", "Kieszonkowe", "Prezenty",
        "Książki", "Kino", "Opłata za prąd", "Opłata za gaz", "Opłata za wodę", "Czynsz", "Abonament za Internet",
        "Abonament za telefon", "Doładowanie telefonu", "Telewizja kablowa", "Fryzjer", "Apteka", "Obuwie",
        "Zabawki", "Artykuły szkolne", "Opłata za przedszkole", "Korepetycje", "Fitness", "Basen", "Siłownia",
        "Samochód", "Serwis samochodu", "Myjnia", "Ubezpieczenie samochodu", "Ubezpieczenie mieszkania",
        "Polisa na życie", "Kredyt mieszkaniowy", "Karta kredytowa", "Rata", "Spłata pożyczki", "AGD", "RTV",
        "Meble", "Remont", "Materiały budowlane", "Ogród", "Kwiaty", "Zwierzęta", "Weterynarz", "Karma",
        "Wycieczka", "Wakacje", "Hotel", "Bilety lotnicze", "Bilety kolejowe", "Taksówka", "Wypożyczalnia",
        "Prenumerata", "Gazety", "Sklep internetowy", "Aukcje internetowe", "Mikropłatności w Internecie",
        "Gry", "Muzyka", "Filmy", "Teatr", "Koncert", "Muzeum", "Kurs tańca", "Nauka angielskiego",
        "Nauka niemieckiego", "Opłata za studia", "Czesne", "Opłata za szkołę", "Opłata za obiady",
        "Wywóz śmieci", "Ochrona obiektu", "Opłata za prowadzenie konta", "Podatek od nieruchomości",
        "Podatek PIT", "Urząd skarbowy", "Składka", "Darowizna", "Alimenty", "Dentysta", "Lekarz", "Okulary",
        "Badania", "Rehabilitacja", "Alkohol", "Papierosy", "Słodycze", "Pieczywo", "Mięso", "Warzywa i owoce",
        "Nabiał", "Napoje", "Chemia gospodarcza", "Narzędzia", "Elektronika", "Komputer", "Oprogramowanie",
        "Hosting+domena", "Fotografia", "Rower", "Sport", "Sprzęt sportowy", "Narty", "Hobby", "Kolekcje",
        "Garaż", "Opłata za lekcje", "Dzierżawa", "Fundusz remontowy", "Energia i gaz", "Opłata licencyjna", "Inne",
    };
}

// Kieszonkowe and Inne also stand in the expense list, so a name alone does not tell an income
// category from an expense one.
QStringList NazwyKategoriiPrzychodow() {
    return {
        "Pobory", "Premia", "Nadgodziny", "Trzynastka", "Zwrot podatku", "Odsetki", "Zysk z lokaty", "Fucha",
        "Wynajem", "Sprzedaż rzeczy używanych", "Prezent", "Zwrot wydatku służbowego", "Kieszonkowe", "Inne",
    };
}

// The size is written out: a seventh row would not compile, while a removed row would leave a
// zeroed entry at the end unless the 6 is lowered too.
const TKategoriaOszczednosciWzor KategorieOszczednosciWzor[6] = {
    {"Konto", true, false, 12345.67},
    {"Portfel", true, false, 432.10},
    {"Karta kredytowa", true, true, 1520.35},
    {"Konto oszczędnościowe", false, false, 25000},
    {"Skarbonka", true, false, 187.50},
    {"Fundusz inwestycyjny", false, false, 8400},
};

// The last values add up to one: 0.45 + 0.45 + 0.10 = 1.00.
const TOsobaWzor OsobyWzor[3] = {
    {"Jan", "Kowalski", "Janek", 0.45},
    {"Anna", "Kowalska", "Ania", 0.45},
    {"Zosia", "Kowalska", "Zosieńka", 0.10},
};

// The entries point to string literals, which live as long as the program and must not be freed.
const char* const KomentarzeWydatkow[12] = {
    "zakupy tygodniowe", "promocja", "na prezent dla mamy", "rachunek za ostatni miesiąc", "wyjazd w góry",
    "zakupy na targu", "do zwrotu przez firmę", "imieniny", "paragon w szufladzie", "urodziny Zosi",
    "zamówione przez Internet", "faktura VAT",
};
