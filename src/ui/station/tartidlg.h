#pragma once

#include "ellegirisdlg.h"

// Manual weight entry of the machine station (there is no scale link).
class TTartiDlg : public ElleGirisDlg {
    Q_OBJECT
public:
    explicit TTartiDlg(QWidget* parent = nullptr)
        : ElleGirisDlg(
              {QStringLiteral("TARTI DEĞERİ GİRİŞİ"), QStringLiteral("AĞIRLIK GİRİŞİ KG. :")},
              parent) {
        setObjectName(QStringLiteral("TartiDlg"));
    }

    // Opens modally; the weight display's new text, nothing when cancelled.
    static std::optional<QString> sor(QWidget* parent) {
        TTartiDlg dlg(parent);
        dlg.exec();
        return dlg.sonuc();
    }
};
