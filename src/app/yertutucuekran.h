#pragma once

#include <QDialog>

// An empty modal window with a screen's caption, for the menu entries whose
// screens are still being built.
class YerTutucuEkran : public QDialog {
    Q_OBJECT
public:
    explicit YerTutucuEkran(const QString& baslik, QWidget* parent = nullptr);
};
