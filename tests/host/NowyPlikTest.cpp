/*
 * Checks how a typed ledger name gets its extension and how a free name is proposed in a folder.
 * The first test compares plain strings; the second needs real files, since the proposal depends
 * on what already exists.
 */
#include "NowyPlik.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(NowyPlik, ANameWithoutAnExtensionGetsDat) {
    const struct {
        const char* wpisana;
        const char* plik;
    } przypadki[] = {
        {"/dom/Budżet", "/dom/Budżet.dat"},           {"/dom/Budżet.dat", "/dom/Budżet.dat"},
        {"/dom/Budżet.", "/dom/Budżet.dat"},          {"/dom/budzet.db", "/dom/budzet.db"},
        {"/dom.2026/Budżet", "/dom.2026/Budżet.dat"}, {"", ""},
    };
    // A dot in a folder name is no extension, and a lone trailing dot is completed, not doubled.
    for (const auto& p : przypadki)
        EXPECT_EQ(ZRozszerzeniemDanych(QString::fromUtf8(p.wpisana)), QString::fromUtf8(p.plik)) << p.wpisana;
}

TEST(NowyPlik, TheProposedFileIsPennaroDatOrTheFirstFreeNumber) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    EXPECT_EQ(PropozycjaNowegoPliku(folder.path()), folder.filePath(QStringLiteral("Pennaro.dat")));
    // The temporary QFile closes at the end of the statement, but the empty file stays and takes
    // the name.
    ASSERT_TRUE(QFile(folder.filePath(QStringLiteral("Pennaro.dat"))).open(QIODevice::WriteOnly));
    ASSERT_TRUE(QFile(folder.filePath(QStringLiteral("Pennaro (2).dat"))).open(QIODevice::WriteOnly));
    EXPECT_EQ(PropozycjaNowegoPliku(folder.path()), folder.filePath(QStringLiteral("Pennaro (3).dat")));
}

} // namespace
