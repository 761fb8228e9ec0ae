#pragma once

#include <QDialog>
#include <optional>

class QLineEdit;

// A small modal dialog for typing a value by hand (metres or weight). The key
// rules are the core's; "&TAMAM" or Enter confirms, "&İPTAL" empties the box
// and closes. Only a confirmed, convertible value comes back; the caller
// decides what to do with it.
class ElleGirisDlg : public QDialog {
    Q_OBJECT
public:
    struct Girdi {
        QString baslik; // window caption
        QString istem;  // prompt beside the box
    };

    ElleGirisDlg(const Girdi& girdi, QWidget* parent = nullptr);

    QLineEdit* kutu() const { return kutu_; }
    // The display text of the confirmed value ("1.5" -> "1.50"); nothing after
    // "&İPTAL", a closed window or a text that is blank or no number.
    std::optional<QString> sonuc() const;

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    QLineEdit* kutu_ = nullptr;
};
