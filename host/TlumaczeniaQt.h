#pragma once

class QCoreApplication;

// Installs Qt's own Polish texts (the buttons and captions of file dialogs
// and message boxes) into the application; false when they are not
// installed on the system, and the dialogs then speak English.
bool ZaladujTlumaczeniaQt(QCoreApplication& aplikacja);
