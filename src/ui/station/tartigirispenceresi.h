#pragma once

#include "ellegirisdlg.h"

// Manual weight entry of the machine station (there is no scale link).
class TartiGirisPenceresi : public ElleGirisDlg {
    Q_OBJECT
public:
    explicit TartiGirisPenceresi(QWidget* parent = nullptr)
        : ElleGirisDlg(
              {QStringLiteral("TARTI DEĞERİ GİRİŞİ"), QStringLiteral("AĞIRLIK GİRİŞİ KG. :")},
              parent) {
        setObjectName(QStringLiteral("TartiDlg"));
    }

    // Opens modally; the weight display's new text, nothing when cancelled.
    static std::optional<QString> sor(QWidget* parent) {
        TartiGirisPenceresi dlg(parent);
        dlg.exec();
        return dlg.sonuc();
    }
};
