#pragma once

#include "core/admin/sunucuyakopyagorevi.h"

#include <QDialog>
#include <optional>

class QLabel;
class QProgressBar;
class QPushButton;

// The copy to the server under way: the table, its rows done of its rows,
// every table's rows, the time left, and "İptal", which stops the copy
// (the batch going on is rolled back). Closes itself when the copy ends.
class SunucuyaKopyaPenceresi : public QDialog {
    Q_OBJECT
public:
    explicit SunucuyaKopyaPenceresi(QWidget* parent = nullptr);

    struct Sonuc {
        std::optional<SunucuyaKopya::Sonuc> kopya; // nothing when an end did not open
        QString acilmaHatasi;
    };
    // Shows the dialog until the copy has ended.
    Sonuc calistir(SunucuyaKopyaGorevi::Acici acici, int topluSatir = SunucuyaKopya::kTopluSatir);

    // "2 dk 05 sn", "45 sn".
    static QString sureMetni(qint64 saniye);

protected:
    // Esc and the window's close stop the copy as "İptal" does; the dialog
    // goes once the copy has ended.
    void reject() override;

private:
    void ilerledi(const SunucuyaKopya::Ilerleme& il);

    SunucuyaKopyaGorevi* gorev_;
    QLabel* tablo_;
    QProgressBar* satir_;
    QProgressBar* toplam_;
    QLabel* kalan_;
    QPushButton* iptal_;
    Sonuc sonuc_;
};
