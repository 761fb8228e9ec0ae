#pragma once

#include <QString>
#include <stdexcept>

// A data packet that cannot be read or written; the message is for the operator.
class VeriPaketiHatasi : public std::runtime_error {
public:
    explicit VeriPaketiHatasi(const QString& mesaj) : std::runtime_error(mesaj.toStdString()) {}
    QString mesaj() const { return QString::fromUtf8(what()); }
};
