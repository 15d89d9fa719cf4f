#pragma once

#include <QObject>
#include <QString>

class QWidget;

// Keeps a window's size and position under the user's settings key
// "Software\Kelvarno\Pennaro\FormSetting", and snaps the window to the edges
// of the screen's work area while it is moved within 20 pixels of them.
class TUmieszczenieOkna : public QObject {
    Q_OBJECT

public:
    TUmieszczenieOkna(QWidget* okno, QString nazwaWpisu);

    void Przywroc();
    void Zapisz() const;

    static constexpr int OdlegloscPrzyciagania = 20;

protected:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
    QWidget* fOkno;
    QString fNazwaWpisu;
    bool fPrzesuwam = false;
};
