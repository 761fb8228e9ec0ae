#pragma once

#include <QList>
#include <QString>

// A C++ source as far as finding its SQL text needs: string literals (their
// text, escapes resolved), names and single punctuation characters, each with
// its line. Comments, character literals and preprocessor lines are dropped.
struct CppSozcuk {
    enum class Tur { Metin, Ad, Isaret };
    Tur tur;
    QString metin;
    int satir;
};

QList<CppSozcuk> CppSozcukle(const QString& kaynak);
