#pragma once

#include <QDate>
#include <QLineEdit>
#include <functional>
#include <optional>

// The entry's date, typed as the ledger's users type it (see TDataWpisu)
// or moved by keys: T or D today, + and - a day, Page Up and Page Down a
// month; F4 or Alt+Down opens a calendar. The field shows the date in full
// once it loses the focus.
class TPoleDaty : public QLineEdit {
    Q_OBJECT

public:
    explicit TPoleDaty(QWidget* rodzic = nullptr);

    // No value while the text is no date.
    std::optional<QDate> Data() const;
    void UstawDate(const QDate& data);

    // The clock of "today"; tests stop it.
    static std::function<QDate()>& Dzis();

protected:
    void keyPressEvent(QKeyEvent* zdarzenie) override;
    void focusOutEvent(QFocusEvent* zdarzenie) override;

private:
    void Przesun(int dni, int miesiace);
    void Kalendarz();
};
