# Headers that nearly every file of a target includes, compiled once per target.
# kt_pch(<target> CORE|UI|TEST_CORE|TEST_UI)
set(KT_PCH_CORE
    <QByteArray> <QDate> <QDateTime> <QDir> <QFile> <QFileInfo> <QList> <QObject>
    <QSqlQuery> <QString> <QStringList> <QTimer> <QVariant>
    <algorithm> <array> <functional> <memory> <optional> <stdexcept> <utility> <vector>)
set(KT_PCH_UI ${KT_PCH_CORE}
    <QApplication> <QCheckBox> <QComboBox> <QDialog> <QHBoxLayout> <QLabel> <QLineEdit>
    <QMessageBox> <QPushButton> <QTableView> <QVBoxLayout> <QWidget>)
set(KT_PCH_TEST_CORE ${KT_PCH_CORE} <QTest> <QSignalSpy> <QTemporaryDir> <gtest/gtest.h>)
set(KT_PCH_TEST_UI ${KT_PCH_UI} <QTest> <QSignalSpy> <QTemporaryDir> <gtest/gtest.h>)

function(kt_pch target kind)
    if(KT_PCH)
        target_precompile_headers(${target} PRIVATE ${KT_PCH_${kind}})
    endif()
endfunction()

# A build from an empty cache (CI, the test command) compiles the files of a
# library or test program in batches: each batch reads the precompiled headers
# and instantiates Qt's and GoogleTest's templates once. Names in a file's
# anonymous namespace must therefore differ from those of the other files of
# its target.
function(kt_unity target)
    if(KT_UNITY)
        set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 16)
        # GCC takes each batched file for a header and warns that a test
        # class derives from a fixture in the file's anonymous namespace.
        target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
    endif()
endfunction()
