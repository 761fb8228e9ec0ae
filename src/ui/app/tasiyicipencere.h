#pragma once

#include <QIcon>
#include <QWidget>

class ZamanliBildirim;

// The holder window: shown as the splash at start and kept hidden for the rest
// of the run. It owns the shared timed notice and the button pictures.
class TasiyiciPencere : public QWidget {
    Q_OBJECT
public:
    explicit TasiyiciPencere(QWidget* parent = nullptr);

    ZamanliBildirim* vosDialog() const { return vosDialog_; }
    // Shared button pictures by name ("Kapat", "Tanimla", "Ayar", "Yardim", ...).
    QIcon resim(const QString& ad) const;

private:
    ZamanliBildirim* vosDialog_;
};
