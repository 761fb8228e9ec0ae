#pragma once

#include "station/ellegirisdlg.h"

// Manual metre entry of the machine station.
class TMetDlg : public ElleGirisDlg {
    Q_OBJECT
public:
    explicit TMetDlg(QWidget* parent = nullptr)
        : ElleGirisDlg(QStringLiteral("Metraj Değşımı"), QStringLiteral("METRAJ GİRİŞİ Mt. :"),
                       parent) {
        setObjectName(QStringLiteral("MetDlg"));
    }
};
