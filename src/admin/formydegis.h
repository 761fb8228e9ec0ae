#pragma once

#include "admin/kullanicideposu.h"

#include <QDialog>

class QCheckBox;

// "Yetki Değışımı .": the five rights of the user named in its label.
class TFormYDegis : public QDialog {
    Q_OBJECT
public:
    TFormYDegis(KullaniciDeposu& depo, const QString& ad, QWidget* parent = nullptr);

private:
    void kayit();

    KullaniciDeposu& depo_;
    QString ad_;
    std::array<QCheckBox*, 5> kutular_{};
};
