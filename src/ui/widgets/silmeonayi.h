#pragma once

#include <QDialog>

// The delete confirmation: two lines set by the caller, "&Sil" and "&Kapat".
// Only "&Sil" answers yes; closing the window any other way is no.
class SilmeOnayi : public QDialog {
    Q_OBJECT
public:
    struct Girdi {
        QString satir1;
        QString satir2;
    };

    explicit SilmeOnayi(const Girdi& girdi, QWidget* parent = nullptr);

    // Opens modally; whether "&Sil" was chosen.
    static bool sor(const Girdi& girdi, QWidget* parent = nullptr);
    bool onaylandi() const { return result() == QDialog::Accepted; }
};
