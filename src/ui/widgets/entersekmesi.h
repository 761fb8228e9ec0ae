#pragma once

#include <QObject>

class QWidget;

// Makes Enter in an entry field move the focus on, as Tab does.
class EnterSekmesi : public QObject {
    Q_OBJECT
public:
    explicit EnterSekmesi(QObject* ust) : QObject(ust) {}
    void ekle(QWidget* alan);

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;
};
