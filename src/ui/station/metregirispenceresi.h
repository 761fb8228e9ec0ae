#pragma once

#include "ellegirisdlg.h"

// Manual metre entry of the machine station.
class MetreGirisPenceresi : public ElleGirisDlg {
    Q_OBJECT
public:
    explicit MetreGirisPenceresi(QWidget* parent = nullptr)
        : ElleGirisDlg({QStringLiteral("Metraj Değşımı"), QStringLiteral("METRAJ GİRİŞİ Mt. :")},
                       parent) {
        setObjectName(QStringLiteral("MetDlg"));
    }

    // Opens modally; the metre display's new text, nothing when cancelled.
    static std::optional<QString> sor(QWidget* parent) {
        MetreGirisPenceresi dlg(parent);
        dlg.exec();
        return dlg.sonuc();
    }
};
