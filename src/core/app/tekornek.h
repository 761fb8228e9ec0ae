#pragma once

#include <QLockFile>
#include <QString>

// One running instance per program name and user temporary folder. The lock is
// released when the object goes away or the process ends (a stale lock left by a
// crash is taken over).
class TekOrnek {
public:
    explicit TekOrnek(const QString& programAdi);

    bool al();

private:
    QString yol_;
    QLockFile kilit_;
};
