#pragma once

#include <QDialog>

class QLabel;

// The "STOP" box: one line near the top-left corner of the screen that closes
// itself after three seconds. Modal, so nothing is typed behind it, yet show()
// returns at once and the caller goes on.
class DurKutusu : public QDialog {
    Q_OBJECT
public:
    static constexpr int kSureMs = 3000;

    explicit DurKutusu(const QString& metin, QWidget* parent = nullptr);
    QString metin() const;

private:
    QLabel* etiket_;
};
