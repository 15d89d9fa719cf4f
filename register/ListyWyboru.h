#pragma once

class QComboBox;
class TKolekcjeDanych;

// The choices the register's fields and its list of what is due share; the
// item's data is the id, the selection is kept where the id still exists.

// Living persons.
void WypelnijOsoby(QComboBox& pole, const TKolekcjeDanych& kolekcje);

// The savings entries money may be taken from (an expense: only categories
// that allow paying) or paid into; an entry is named beside its category
// only where the category holds more than one. RolaKategoriiOszczednosci
// holds the entry's category.
void WypelnijOszczednosci(QComboBox& pole, const TKolekcjeDanych& kolekcje, bool przychod);

int RolaKategoriiOszczednosci();
