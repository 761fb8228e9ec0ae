#pragma once

#include <QWidget>

// The please-wait panel shown around long transfers: slides in from the right
// edge at the top of the screen and slides out again.
class TVoskarPanel : public QWidget {
    Q_OBJECT
public:
    explicit TVoskarPanel(QWidget* parent = nullptr);

    void FormAc();
    void Kapat();
};
