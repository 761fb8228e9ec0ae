#pragma once

#include "core/app/programacilisi.h"
#include "core/util/programklasoru.h"
#include "ui/widgets/soru.h"

#include <QDate>

// Runs the start-up on the test's program folder as the program does before
// its login window, asking about a missing network database through the
// shared yes/no question.
inline void AcilisiCalistir(ProgramAcilisi& acilis) {
    acilis.calistir(
        kt::ProgramKlasoru(), kt::ProgramAdi(), QDate::currentDate(), false,
        [&acilis](const QString& soru) { return kt::Sor(nullptr, acilis.baglam().urunAdi, soru); });
}
