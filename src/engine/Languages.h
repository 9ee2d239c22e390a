// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>

namespace tavlor {

// The translation the program speaks for a ranked list of user interface languages ("fr-FR",
// "de"): the two-letter code of the first language Tavlor is translated to ("fr", "de"), or empty
// for the source texts. English, C and POSIX stop the search, so that an English desktop never
// falls through to a later language of its list.
QString translationFor(const QStringList& uiLanguages);

// The language the desktop asks for, as gettext reads it: LANGUAGE's list counts only where the
// messages' locale (LC_ALL, LC_MESSAGES, LANG) is not C or POSIX.
QLocale desktopLanguage();

// Installs Qt's own translation and Tavlor's for the locale on the running application, before
// any window exists. Returns the language installed, or empty when the texts stay as written.
// Installing again replaces what an earlier call installed.
QString installTranslations(const QLocale& locale);

// Whether a translation is installed: where none is, every text is the program's own, shown as it
// always was, and nothing is shortened to fit.
bool translationInstalled();

} // namespace tavlor
