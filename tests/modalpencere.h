#pragma once

#include <functional>
#include <vector>

class QWidget;

// Runs eylem, which opens a modal window (a dialog's exec(), a question box),
// and hands that window to isle as soon as it is on screen; returns whether
// isle ran. tur, when given, is the class name the window must inherit (a
// window of another class is not taken). After zamanAsimiMs every modal window
// still open is closed, so that eylem returns even when no window came or the
// handler left it open.
[[nodiscard]] bool ModalPencereIle(const std::function<void()>& eylem,
                                   const std::function<void(QWidget*)>& isle,
                                   const char* tur = nullptr, int zamanAsimiMs = 20000);
// Handles the modal windows eylem opens one after the other, in order, each
// with the next handler and each window once; true when every handler ran. A
// handler runs inside a timer: what it clicks that opens a further window
// goes through the event loop (QTimer::singleShot). After 20 s the window
// open then is closed, so that eylem returns.
[[nodiscard]] bool SiraylaModal(const std::function<void()>& eylem,
                                const std::vector<std::function<void(QWidget*)>>& isleyiciler);
