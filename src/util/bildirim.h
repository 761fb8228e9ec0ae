#pragma once

#include <QColor>
#include <QObject>
#include <QString>

namespace kt {

// Core code reports operator notices (a missing file, a blank field) through
// this hub; the user interface shows them as slide-up notices, tests listen.
class Bildirim : public QObject {
    Q_OBJECT
public:
    static Bildirim& merkez();
    static void goster(const QString& baslik, const QString& metin, const QColor& renk,
                       int sureOndaSaniye = 10);

signals:
    void bildirimIstendi(const QString& baslik, const QString& metin, const QColor& renk,
                         int sureOndaSaniye);
};

} // namespace kt
