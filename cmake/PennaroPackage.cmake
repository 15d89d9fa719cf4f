# The Debian package, made by CPack from the install rules (scripts/package-deb.sh):
# one package, pennaro, with the launcher, the module, the ledger libraries and
# the files a host program builds against.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pennaro)
set(CPACK_PACKAGE_VENDOR Kelvarno)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Pennaro developers <pennaro@kelvarno.pl>")
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "household ledger with spending limits, a register and bank import")
# Debian's control file has one description; the Polish text follows the
# English one within it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION [=[
Pennaro keeps a household's expenses, incomes, savings, categories, persons,
standing orders, plans, bank deposits and spending limits in one SQLite file.
Its main window shows the year overview of each category's limits against
what was spent (with suggestions, CSV and PDF export) and the register, where
expenses and incomes are entered by keyboard with the limit in view. Bank
statements (MT940, camt.053, the banks' CSV) are imported without
duplicates, with categories learnt from the user. The window "Ogranicz
wydatki" of the QZ.Ograniczenia module plans monthly and yearly limits per
expense category and year beside what was really spent, month by month.
Its interface is Polish; its help pages are installed with it and need no
network.

The package also holds the ledger libraries with their headers, a CMake
package (find_package(Pennaro)) and a pkg-config file, so that other programs
can open a ledger and load the module.

Opis po polsku: Pennaro przechowuje w jednym pliku SQLite wydatki,
przychody, oszczędności, kategorie, osoby, zlecenia stałe, plany, lokaty
i ograniczenia wydatków domowego budżetu. Okno główne pokazuje przegląd
roku (limity kategorii na tle wydatków, sugestie, eksport do CSV i PDF)
oraz rejestr, w którym wydatki i przychody wpisuje się z klawiatury,
widząc limit kategorii. Wyciągi bankowe (MT940, camt.053, CSV banków)
importują się bez powtórzeń, z kategoriami według reguł użytkownika. Okno
„Ogranicz wydatki” modułu QZ.Ograniczenia służy do planowania miesięcznych
i rocznych ograniczeń wydatków dla każdej kategorii i pokazuje, ile
naprawdę wydano w każdym miesiącu. Strony pomocy są instalowane razem
z modułem i działają bez internetu.]=])
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${PENNARO_DEB_RELEASE})
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Depends: what dpkg-shlibdeps finds the binaries need. Qt's platform
# plugins, loaded at run time, come with libqt6gui6.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own Polish texts for the file dialogs and message boxes.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-translations-l10n")
# The package's own libraries: a shlibs file for hosts packaged against
# them, and the ldconfig trigger that goes with it.
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS_POLICY ">=")
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${CMAKE_SOURCE_DIR}/packaging/triggers)
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_SOURCE_DIR}/cmake/PennaroDebPostBuild.cmake)
include(CPack)
