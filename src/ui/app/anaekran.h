#pragma once

#include <QIcon>
#include <QWidget>

class TVos_Dialog;

// The holder window: shown as the splash at start and kept hidden for the rest
// of the run. It owns the shared timed notice and the button pictures.
class TAnaEkran : public QWidget {
    Q_OBJECT
public:
    explicit TAnaEkran(QWidget* parent = nullptr);

    TVos_Dialog* vosDialog() const { return vosDialog_; }
    // Shared button pictures by name ("Kapat", "Tanimla", "Ayar", "Yardim", ...).
    QIcon resim(const QString& ad) const;

private:
    TVos_Dialog* vosDialog_;
};
