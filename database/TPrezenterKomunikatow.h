#pragma once

#include <QString>
#include <functional>

// The seam through which the data layer shows a message box without knowing
// any window toolkit. The GUI installs a function that shows a modal box;
// until then messages go to the standard error stream. Tests install one that
// records what would have been shown.
class TPrezenterKomunikatow {
public:
    enum class TIkona { Informacja, Ostrzezenie, Blad, Pytanie };
    using TFunkcja = std::function<void(const QString& tytul, const QString& tekst, TIkona ikona)>;

    // Installs the function and returns the one it replaces; an empty
    // function brings back the standard error stream.
    static TFunkcja Ustaw(TFunkcja funkcja);
    // Shows the message and returns when the user has dismissed it.
    static void Pokaz(const QString& tytul, const QString& tekst, TIkona ikona);
    // Writes "tytul: tekst" to the standard error stream, carriage returns as line breaks.
    static void PokazNaStandardowymWyjsciuBledow(const QString& tytul, const QString& tekst, TIkona ikona);
};
