/*
 * Returns the stored text for bytes met before; otherwise converts them and keeps the result for
 * later calls while the table has room.
 */
#include "TSlownikTekstow.h"

#include "KonwersjePolSQLite.h"

TTekstWspolny TSlownikTekstow::Tekst(std::string_view utf8) {
    if (utf8.empty() || utf8.size() > NajdluzszyWspolny)
        return TekstZUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    if (const auto znany = fTeksty.find(utf8); znany != fTeksty.end())
        return znany->second;
    TTekstWspolny tekst(TekstZUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
    if (fTeksty.size() < fPojemnosc)
        fTeksty.emplace(std::string(utf8), tekst);
    return tekst;
}
